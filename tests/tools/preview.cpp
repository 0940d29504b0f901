// Writes a PNG of a model, template, scene or texture, for looking at content without starting the game.
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr Color kBackdrop{0.36f, 0.4f, 0.46f};

// What the command line asks for. An empty `from` means no camera was given; otherwise the parser
// has made sure of three numbers. `look` is pitch, then yaw.
struct Request {
    std::string name, file;
    std::vector<float> from, look{0, 0};
    float fieldOfView = 60;
    float seconds = 0.05f;
    int quality = 0;
    int timedFrames = 0;
};

/// The right side, the front three-quarter view, the rear three-quarter view and the front.
void ShowFromFourSides(Picture picture) {
    const Vector3 rotations[] = {{0, -90, 0}, {20, -140, 0}, {25, 35, 0}, {0, 180, 0}};
    // Half the screen each way, for a grid of two by two.
    const Vector2 cell = Screen::Size() / 2.0f;
    picture.background = kBackdrop;
    for (int i = 0; i < 4; ++i) {
        picture.rotation = rotations[i];
        // The column is i % 2 and the row 1 - i / 2, so view 0 lands in column 0 of row 1 and view
        // 3 in column 1 of row 0.
        const Vector2 corner = cell * Vector2(i % 2, 1 - i / 2);
        // Each picture is inset by one pixel on every side, which leaves a gap of two between
        // neighbours.
        DrawList::OnScreen().AddRect({Texture::FromPicture(picture, RoundToInt(cell.x), RoundToInt(cell.y))},
                                     {corner.x + 1, corner.y + 1, cell.x - 2, cell.y - 2}, Colors::White);
    }
}

// Takes the name as a scene first, then as a template, and last as a model. A light and a camera
// are added afterwards, because what is needed depends on what was loaded.
void PutInScene(const Request& request, World& world) {
    if (SceneExists(request.name)) {
        LoadScene(request.name);
        world.Step(kFrameSeconds);
    } else if (const Ref<Object> original = FindTemplate(request.name)) {
        const Ref<Object> copy = Instantiate(original);
        if (const auto particles = copy->GetComponent<ParticleSystem>()) particles->Play();
    } else {
        Object::Create("Model")->AddComponent<MeshRenderer>().SetModel(LoadAsset<Model>(request.name));
    }
    // Content that brings its own directional light keeps it and gets no second one.
    if (std::ranges::none_of(FindAll<Light>(),
                             [](Ref<Light> light) { return light->kind == LightKind::Directional; })) {
        const Ref<Object> sun = Object::Create("Sun");
        sun->SetEulerAngles({48, 35, 0});
        sun->AddComponent<Light>().kind = LightKind::Directional;
    }
    // Only a scene gets here without a viewpoint, and it is then seen through its own cameras.
    if (request.from.empty()) return;
    // The scene's cameras are switched off before the new one is made, so that this loop does not
    // disable it too.
    for (const Ref<Camera>& camera : FindAll<Camera>()) camera->SetEnabled(false);
    const Ref<Object> eye = Object::Create("Eye");
    eye->SetPose({request.from[0], request.from[1], request.from[2]}, Euler(request.look[0], request.look[1], 0));
    Camera& camera = eye->AddComponent<Camera>();
    camera.fieldOfView = request.fieldOfView;
    camera.nearClip = 0.03f;
}

// Prints the mean real time of a step with drawing on. `frames` must be above zero, since the sum
// is divided by it; Look checks that.
void TimeFrames(World& world, int frames) {
    SetShouldDraw(true);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) world.Step(kFrameSeconds);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    fmt::print("frame_mean_ms: {:.1f}\n", spent.count() / frames);
}

// Returns the picture to write, or null, which main reports as an unknown name. Figures about the
// content go to standard output on the way.
AssetRef<Texture> Look(const Request& request, World& world) {
    // A template wins over the model of the same name, which it usually puts on its bones.
    const AssetRef<Model> model = FindTemplate(request.name) ? nullptr : LoadAsset<Model>(request.name);
    const bool isScene = SceneExists(request.name);
    // A name that is no model, scene or template is tried as a texture, which is captured directly
    // without touching the world.
    if (!model && !isScene && !FindTemplate(request.name)) return Graphics::Capture(LoadAsset<Texture>(request.name));

    if (isScene || !request.from.empty()) {
        PutInScene(request, world);
        // The default of 0.05f is slightly more than 0.05 as a double, so steps start at 0, 1/60,
        // 2/60 and 3/60: four in all.
        for (double time = 0; time < request.seconds; time += kFrameSeconds) world.Step(kFrameSeconds);
    } else {
        ShowFromFourSides(model ? Picture{.model = model} : Picture{.templateName = request.name});
    }
    // Captured before any timing, so the extra frames of --time do not change the picture.
    const AssetRef<Texture> image = Graphics::Capture();
    if (model) {
        std::size_t indices = 0;
        // Three indices make a triangle, so the sum over all pieces is divided by 3 below.
        for (const Model::Piece& piece : model->Pieces()) indices += piece.indices.size();
        const Vector3 size = model->LocalBounds().Size();
        fmt::print("triangles: {}\nsize: {:.2f} x {:.2f} x {:.2f}\n", indices / 3, size.x, size.y, size.z);
    } else {
        fmt::print("draws: {}\ntriangles_drawn: {}\n", Graphics::LastFrame().draws, Graphics::LastFrame().triangles);
    }
    if (request.timedFrames > 0) TimeFrames(world, request.timedFrames);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    // Set before the parsing, because --width and --height write straight into these options and a
    // later assignment would undo them.
    Options() = {.window = true,
                 .dataFolder = std::filesystem::temp_directory_path() / "korvane-preview",
                 .assetFolders = {InstallFolder() / "assets", InstallFolder() / "tests/assets"}};
    CLI::App app("Writes a PNG of a model, template, scene or texture.");
    app.add_option("name", request.name)->required();
    app.add_option("file", request.file, "The PNG to write")->required();
    app.add_option("--from", request.from, "Look through a camera at x,y,z")->delimiter(',')->expected(3);
    app.add_option("--look", request.look, "Its pitch,yaw")->delimiter(',')->expected(2);
    app.add_option("--fov", request.fieldOfView, "Its vertical field of view");
    app.add_option("--seconds", request.seconds, "How long things run first");
    app.add_option("--quality", request.quality, "0 to 3");
    app.add_option("--time", request.timedFrames, "Then draw this many frames and print their mean time");
    app.add_option("--width", Options().width);
    app.add_option("--height", Options().height);
    // Returns from main on --help or bad arguments, before a World is made.
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared ahead of the image, so the image is released while the World still exists.
        World world;
        // The steps that lead up to the picture need no drawing; TimeFrames turns it on again.
        SetShouldDraw(false);
        Graphics::SetQualityLevel(request.quality);
        Graphics::Settings() = Graphics::Preset(request.quality);
        const AssetRef<Texture> image = Look(request, world);
        if (!image) throw std::runtime_error("there is no model, template, scene or texture '" + request.name + "'");
        // The flush belongs to the condition: without it, a failure to write buffered data would
        // show only when the stream closes, where nobody checks.
        if (!(std::ofstream(request.file, std::ios::binary) << image->EncodePng() << std::flush)) {
            throw std::runtime_error("cannot write " + request.file);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "preview: {}\n", failure.what());
        return 1;
    }
    return 0;
}
