/*
 * Runs the renderer's frames on Filament. Open creates the engine, the swap chain and one material
 * for each program; Submit and SubmitAndRead both go through BeginAndDraw, which fills a view for
 * each pass and renders them in order; Close takes everything down. Views, entities and material
 * instances are kept from frame to frame and refilled, growing to the largest frame so far. All of
 * it hangs on the one `device`, which must be open before a frame is submitted.
 */
#include <filament/Camera.h>
#include <filament/Fence.h>
#include <filament/Material.h>
#include <filament/MaterialInstance.h>
#include <filament/RenderableManager.h>
#include <filament/Renderer.h>
#include <filament/Scene.h>
#include <filament/SwapChain.h>
#include <filament/TextureSampler.h>
#include <filament/View.h>
#include <filament/Viewport.h>
#include <utils/EntityManager.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/render/gpu/backend.h"

namespace engine::gpu {
namespace {

namespace math = filament::math;
using filament::RenderableManager;

constexpr auto kProgramCount = static_cast<std::size_t>(Program::Count);
// Indexed by slot: each name is the material parameter that receives the image in the same place
// of `Draw::images`.
constexpr const char* kSlotNames[Draw::SlotCount] = {"image0", "image1", "image2", "image3", "surfaces", "volume"};

/// The library's objects for the nth pass of a frame. Its entities are refilled with that pass's draws.
struct PassObjects {
    filament::View* view = nullptr;
    filament::Scene* scene = nullptr;
    utils::Entity camera;
    std::vector<utils::Entity> entities;
    // How many entities are in the scene now; they are the first ones of the list.
    std::size_t shown = 0;
};

/// Every draw of a frame has a material instance of its own to carry its constants.
struct ProgramObjects {
    filament::Material* material = nullptr;
    std::vector<filament::MaterialInstance*> instances;
    // How many instances the current frame has taken. BeginAndDraw sets it back to zero.
    std::size_t used = 0;
};

struct Device {
    filament::Engine* engine = nullptr;
    filament::SwapChain* swapChain = nullptr;
    filament::Renderer* renderer = nullptr;
    // Set by Submit and consumed by the next frame or by Close; null when there is nothing to wait
    // for.
    filament::Fence* lastFrame = nullptr;
    std::array<ProgramObjects, kProgramCount> programs;
    std::vector<PassObjects> passes;
};

// Plain values, since meshes and images in other static objects ask for them while the program ends.
Device* device = nullptr;
// Goes up with each Open and does not go back on Close, so a mesh or image that remembers an older
// number can tell that its resources are gone.
int generation = 0;

// Decides two things for a program: whether its draws write depth, and in which direction
// OrderingBox sorts them.
bool IsBlended(Program program) {
    return program == Program::LitBlended || program == Program::Effect || program == Program::Overlay ||
           program == Program::OverlayPicture;
}

filament::TextureSampler SamplerFor(const Sampled& sampled) {
    using Sampler = filament::TextureSampler;
    Sampler sampler(sampled.nearest ? Sampler::MagFilter::NEAREST : Sampler::MagFilter::LINEAR,
                    sampled.repeat ? Sampler::WrapMode::REPEAT : Sampler::WrapMode::CLAMP_TO_EDGE);
    // Filters between levels need levels to choose from, so a texture with just one keeps the
    // plain minifying filter.
    if (sampled.image->GetState().texture->getLevels() > 1) {
        sampler.setMinFilter(sampled.trilinear ? Sampler::MinFilter::LINEAR_MIPMAP_LINEAR
                                               : Sampler::MinFilter::LINEAR_MIPMAP_NEAREST);
        sampler.setAnisotropy(static_cast<float>(sampled.anisotropy));
    }
    return sampler;
}

template <typename Constants>
void SetConstants(filament::MaterialInstance& instance, const char* name, const Constants& constants) {
    // The struct is handed over as an array of four-float vectors: 48 bytes make three of them,
    // while a size of 40 would not compile.
    static_assert(sizeof(Constants) % sizeof(math::float4) == 0);
    instance.setParameter(name, reinterpret_cast<const math::float4*>(&constants),
                          sizeof(Constants) / sizeof(math::float4));
}

// Takes the next free instance of the draw's program and makes one only when all are taken. An
// instance may still carry the settings of an earlier frame's draw, so culling, depth and scissor
// are set every time.
filament::MaterialInstance* InstanceFor(const Draw& draw, const Pass& pass) {
    ProgramObjects& program = device->programs[static_cast<std::size_t>(draw.program)];
    if (program.used == program.instances.size()) program.instances.push_back(program.material->createInstance());
    filament::MaterialInstance& instance = *program.instances[program.used++];

    instance.setParameter("model", *reinterpret_cast<const math::mat4f*>(&draw.model));
    SetConstants(instance, "draw", draw.constants);
    SetConstants(instance, "pass", pass.constants);
    for (int slot = 0; slot < Draw::SlotCount; ++slot) {
        const Sampled& sampled = draw.images[slot];
        if (sampled.image)
            instance.setParameter(kSlotNames[slot], sampled.image->GetState().texture, SamplerFor(sampled));
    }

    // The library's front is the anticlockwise side, which is the inside in our left-handed space.
    using Culling = filament::MaterialInstance::CullingMode;
    instance.setCullingMode(draw.sides == Sides::Both      ? Culling::NONE
                            : draw.sides == Sides::Outside ? Culling::FRONT
                                                           : Culling::BACK);
    instance.setDepthCulling(draw.depthTest);
    // Blended draws are tested against depth but do not write it, or they would cut off blended
    // draws behind them that come later.
    instance.setDepthWrite(draw.depthTest && !IsBlended(draw.program));
    if (draw.scissor) {
        instance.setScissor(draw.scissor->x, draw.scissor->y, draw.scissor->z, draw.scissor->w);
    } else {
        // Needed because the instance may have had a scissor in an earlier frame.
        instance.unsetScissor();
    }
    return &instance;
}

/// The library sorts by the distance of bounding boxes: opaque draws from near to far in steps of half an octave,
/// blended ones exactly from far to near. Culling is ours, so the boxes are free to encode the order we want.
filament::Box OrderingBox(const Draw& draw, std::size_t index, std::size_t count) {
    // Spreads opaque draws over 40 octaves, which makes 80 steps of half an octave. With 100
    // draws, index 0 lies at distance 1 and index 50 at 2^20; up to 80 draws, each has a step of
    // its own. For blended draws, index 0 of 100 lies at 100 and index 99 at 1, so the first is
    // the furthest and is drawn first.
    constexpr float kOctaves = 40;
    const float distance = IsBlended(draw.program)
                               ? static_cast<float>(count - index)
                               : std::exp2(kOctaves * static_cast<float>(index) / static_cast<float>(count));
    // The library's cameras look along negative z, so the minus puts the box in front.
    return {{0, 0, -distance}, {1, 1, 1}};
}

PassObjects MakePassObjects() {
    filament::Engine& backend = *device->engine;
    PassObjects objects{backend.createView(), backend.createScene(), utils::EntityManager::get().create(), {}, 0};
    objects.view->setScene(objects.scene);
    objects.view->setCamera(backend.createCamera(objects.camera));
    // The passes do their own lighting and shading, so the library's extras are turned off.
    // Frustum culling must stay off, because the bounding boxes only encode an order and say
    // nothing about where things are.
    objects.view->setPostProcessingEnabled(false);
    objects.view->setShadowingEnabled(false);
    objects.view->setScreenSpaceRefractionEnabled(false);
    objects.view->setFrustumCullingEnabled(false);
    return objects;
}

// Gives each draw that has something to show an entity, reusing those of earlier frames.
// Afterwards the scene gains or loses entities until it holds exactly the first `used` of them;
// extra ones are kept for a fuller frame.
void Fill(PassObjects& objects, const Pass& pass) {
    RenderableManager& renderables = device->engine->getRenderableManager();
    constexpr auto kTriangles = RenderableManager::PrimitiveType::TRIANGLES;
    std::size_t used = 0;
    for (const Draw& draw : pass.draws) {
        const Mesh::State& mesh = draw.mesh->GetState();
        // Skipped draws take neither an entity nor an instance. A mesh without vertices has no
        // buffers to bind.
        if (draw.indexCount == 0 || !mesh.vertices) continue;
        if (used == objects.entities.size()) {
            objects.entities.push_back(utils::EntityManager::get().create());
            RenderableManager::Builder(1)
                .geometry(0, kTriangles, mesh.vertices, mesh.indices)
                .culling(false)
                .castShadows(false)
                .receiveShadows(false)
                .build(*device->engine, objects.entities.back());
        }
        const RenderableManager::Instance renderable = renderables.getInstance(objects.entities[used]);
        // Also needed for an entity just built: the builder was given whole buffers, and this
        // narrows it to the draw's range of indices.
        renderables.setGeometryAt(renderable, 0, kTriangles, mesh.vertices, mesh.indices, draw.firstIndex,
                                  draw.indexCount);
        renderables.setMaterialInstanceAt(renderable, 0, InstanceFor(draw, pass));
        // `used` moves on only here, after the lines above have looked up the entity at the old
        // value.
        renderables.setAxisAlignedBoundingBox(renderable, OrderingBox(draw, used++, pass.draws.size()));
    }
    while (objects.shown < used) objects.scene->addEntity(objects.entities[objects.shown++]);
    while (objects.shown > used) objects.scene->remove(objects.entities[--objects.shown]);

    // The library's viewport has a signed corner but an unsigned size, and braces refuse a
    // narrowing conversion, hence the unsigned copy.
    const glm::uvec4 viewport = pass.viewport;
    objects.view->setViewport({pass.viewport.x, pass.viewport.y, viewport.z, viewport.w});
    // A null target means the window's swap chain.
    objects.view->setRenderTarget(pass.target ? pass.target->GetState().target : nullptr);
    // The near and far distances only serve the library's lights, which are not used.
    objects.view->getCamera().setCustomProjection(*reinterpret_cast<const math::mat4*>(&pass.projection), 1, 2);
}

void BeginAndDraw(const Frame& frame) {
    const std::span<const Pass> passes = frame.Passes();
    while (device->passes.size() < passes.size()) device->passes.push_back(MakePassObjects());
    // Must come before the first Fill and only once a frame: passes share the instances, and
    // resetting between passes would overwrite the constants of draws that are yet to be rendered.
    for (ProgramObjects& program : device->programs) program.used = 0;
    for (std::size_t i = 0; i < passes.size(); ++i) Fill(device->passes[i], passes[i]);

    // Waits until the previous submitted frame is done. The exchange clears the pointer, so that
    // the destroyed fence is not used again.
    if (device->lastFrame) filament::Fence::waitAndDestroy(std::exchange(device->lastFrame, nullptr));
    // The advice to skip a frame is ignored: the fence already keeps us at most one frame ahead.
    device->renderer->beginFrame(device->swapChain);
    // Rendered in the order they were added, so that a pass can read what an earlier one drew.
    // View objects beyond this frame's passes stay unused.
    for (std::size_t i = 0; i < passes.size(); ++i) {
        device->renderer->setClearOptions({.clearColor = {}, .clear = passes[i].clear, .discard = false});
        device->renderer->render(device->passes[i].view);
    }
}

/// The library greets on standard output, which belongs to the program.
filament::Engine* CreateEngineQuietly() {
    // Flushed before the switch, so that text the program has already printed still reaches the
    // real output.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
    filament::Engine* backend = filament::Engine::create(filament::Engine::Backend::OPENGL);
    // Flushed again before switching back, or the buffered greeting would come out on the restored
    // output.
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
    return backend;
}

/// Keeps the display's driver loaded until the run ends. Unloaded with the last context, it would take the names of its
/// functions with it, and a leak checker could then neither name nor excuse what it holds until exit.
void PinDisplayDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE marks it
            // to stay. That is why this must run after the engine has been created.
            if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero lets the walk go on to the next library.
            return 0;
        },
        nullptr);
}

}  // namespace

// What the graphics and desktop libraries hold until the process ends, for builds with the leak checker.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:_dri.so\nleak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

filament::Engine* Backend() {
    return device ? device->engine : nullptr;
}
int BackendGeneration() {
    return generation;
}
bool IsOpen() {
    return device != nullptr;
}

Pass& Frame::Add(const Image* target, glm::ivec2 size) {
    if (used_ == passes_.size()) passes_.emplace_back();
    Pass& pass = passes_[used_++];
    // The list of draws is taken out, emptied and put back, so that it keeps its storage while
    // every other field of the reused pass returns to its default.
    std::vector<Draw> storage = std::move(pass.draws);
    storage.clear();
    pass = {.target = target, .viewport = {0, 0, size.x, size.y}, .constants = {}, .draws = std::move(storage)};
    return pass;
}

void Open(void* nativeWindow) {
    // Mesa's CPU rasteriser offers this extension but garbles frames that use it.
    setenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_shader_framebuffer_fetch", 0);
    filament::Engine* backend = CreateEngineQuietly();
    // Thrown before `device` is set, so after a failure IsOpen() still says false.
    if (!backend) throw std::runtime_error("The display's driver does not offer OpenGL 4.1.");
    PinDisplayDriver();
    // Must go up before meshes or images are made for this device, since they record the number
    // when they are created.
    ++generation;
    device = new Device;
    device->engine = backend;
    // Readable, because SubmitAndRead may read pixels back from the window.
    device->swapChain = backend->createSwapChain(nativeWindow, filament::SwapChain::CONFIG_READABLE);
    device->renderer = backend->createRenderer();
    for (std::size_t i = 0; i < kProgramCount; ++i) {
        // Packages are matched to programs by position alone, so their order must be that of
        // Program.
        const std::span<const std::uint8_t> package = ProgramPackages()[i];
        device->programs[i].material =
            filament::Material::Builder().package(package.data(), package.size()).build(*backend);
    }
}

void Close() {
    // Closing twice, or without having opened, does nothing.
    if (!device) return;
    filament::Engine& backend = *device->engine;
    if (device->lastFrame) filament::Fence::waitAndDestroy(device->lastFrame);
    for (PassObjects& pass : device->passes) {
        backend.destroy(pass.view);
        backend.destroy(pass.scene);
        // The camera is an entity too, so it joins the list and goes the same way. Destroying an
        // entity with the engine removes its components; the entity manager then frees the ids.
        pass.entities.push_back(pass.camera);
        for (utils::Entity entity : pass.entities) backend.destroy(entity);
        utils::EntityManager::get().destroy(pass.entities.size(), pass.entities.data());
    }
    // Instances go before their material, and both go after the renderables that used them, as the
    // library demands.
    for (const ProgramObjects& program : device->programs) {
        for (filament::MaterialInstance* instance : program.instances) backend.destroy(instance);
        backend.destroy(program.material);
    }
    backend.destroy(device->renderer);
    backend.destroy(device->swapChain);
    filament::Engine::destroy(&backend);
    // From here on Backend() returns null, which tells meshes and images destroyed later that
    // there is no engine left.
    delete std::exchange(device, nullptr);
}

void Submit(const Frame& frame) {
    BeginAndDraw(frame);
    device->renderer->endFrame();
    // The fence follows all of the frame's commands, and the next frame waits on it.
    device->lastFrame = device->engine->createFence();
}

// Reads back the last pass, so the frame must have at least one. The size comes from that pass's
// viewport.
std::vector<glm::u8vec4> SubmitAndRead(const Frame& frame) {
    const Pass& last = frame.Passes().back();
    const glm::uvec2 size{last.viewport.z, last.viewport.w};
    std::vector<glm::u8vec4> pixels(std::size_t{size.x} * size.y);
    bool done = false;
    filament::backend::PixelBufferDescriptor buffer(
        pixels.data(), pixels.size() * sizeof(pixels[0]), filament::Texture::Format::RGBA,
        filament::Texture::Type::UBYTE, [](void*, std::size_t, void* flag) { *static_cast<bool*>(flag) = true; },
        &done);

    BeginAndDraw(frame);
    // The pixels have to be requested after rendering but before endFrame.
    if (last.target) {
        device->renderer->readPixels(last.target->GetState().target, 0, 0, size.x, size.y, std::move(buffer));
    } else {
        device->renderer->readPixels(0, 0, size.x, size.y, std::move(buffer));
    }
    device->renderer->endFrame();
    while (!done) device->engine->flushAndWait();
    // The library writes into `pixels` and `done`, both local, so the function may return only
    // once the callback has set the flag.
    return pixels;
}

}  // namespace engine::gpu
