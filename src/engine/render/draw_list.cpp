#include "engine/render/draw_list.h"

#include "engine/base/options.h"

namespace engine {
namespace {

struct DrawLists : System {
    DrawList onScreen;
    DrawList inWorld;
};

}  // namespace

DrawList& DrawList::OnScreen() {
    return SystemOf<DrawLists>().onScreen;
}
DrawList& DrawList::InWorld() {
    return SystemOf<DrawLists>().inWorld;
}
bool DrawList::IsWanted() {
    return Options().window && ShouldDraw();
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) indices_.push_back(first + index);
    batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    Add(state, corners, kIndices);
}

void DrawList::AddRect(const DrawState& state, const Rect& rect, const Color& color, const Rect& uv) {
    const Pixel pixel = Pixel::From(color);
    const auto corner = [&](float right, float up) {
        return DrawVertex{Vector3(rect.Min() + rect.Size() * Vector2(right, up), 0),
                          uv.Min() + uv.Size() * Vector2(right, 1 - up), pixel};
    };
    AddQuad(state, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace engine
