#pragma once

#include "engine/render/frame/stage.h"

namespace engine {

/// How much sky light and baked lamp light reaches each place, on a coarse grid. One lookup in it darkens corners and
/// interiors for everything, moving or not.
class LightGrid {
public:
    LightGrid(const Bounds& area, const std::vector<const PlacedPiece*>& occluders, const std::vector<Lamp>& lamps);

    /// rgb: the root of a third of the lamps' light; a: the share of the sky's light.
    glm::u8vec4 At(const Vector3& point) const;
    /// Uploads on first use.
    const gpu::Image& Image() const;
    void SetConstants(gpu::PassConstants& constants, const Vector3& eye) const;

private:
    std::size_t Index(const glm::ivec3& cell) const {
        return (static_cast<std::size_t>(cell.y) * size_.z + cell.z) * size_.x + cell.x;
    }
    glm::ivec3 CellAt(const Vector3& point) const;
    /// From one cell to the next along x, z and y.
    std::array<std::size_t, 3> Strides() const;

    void MarkSolid(const Vector3& a, const Vector3& b, const Vector3& c);
    std::vector<float> SkyFromAbove() const;
    void SpreadThroughOpenings(std::vector<float>& sky) const;
    void Soften(std::vector<float>& sky) const;
    void AddLamp(const Lamp& lamp);
    bool IsClear(const Vector3& from, const Vector3& to) const;
    void FillSolidCells();

    Vector3 origin_;
    float cellMetres_;
    glm::ivec3 size_;
    std::vector<std::uint8_t> open_;
    std::vector<glm::u8vec4> cells_;
    mutable std::unique_ptr<gpu::Image> image_;
};

}  // namespace engine
