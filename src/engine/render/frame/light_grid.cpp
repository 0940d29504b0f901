#include "engine/render/frame/light_grid.h"

namespace engine {
namespace {

constexpr float kFinestCell = 0.4f;
constexpr float kMostCells = 1.2e6f;
constexpr float kLongestSide = 500;
constexpr float kTallestArea = 24;
/// Rows of cells round the area; the outermost stays fully lit and stands for everything beyond.
constexpr int kBorder = 3;
/// The share of sky light that is left a metre further into a room.
constexpr float kKeptPerMetre = 0.72f;
/// Even a closed room gets this share, so that players can be seen in it.
constexpr float kDarkest = 0.36f;
/// Solid cells are a little darker than the air beside them, which shades the corners between surfaces.
constexpr float kSolidShade = 0.72f;
/// Surfaces look their light up this many cells in front of them, clear of their own solid cell.
constexpr float kLift = 1.3f;
constexpr float kBrightestLamps = 3;
/// Baked light has no direction, so it gets the average of what a moving lamp gives.
constexpr float kAverageFacing = 0.8f;

/// The part of a convex polygon that is inside the box.
std::vector<Vector3> Clip(std::vector<Vector3> polygon, const Bounds& box) {
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const auto depth = [&](const Vector3& point) {
            return side % 2 ? box.max[axis] - point[axis] : point[axis] - box.min[axis];
        };
        std::vector<Vector3> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector3 &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
            if (depth(from) >= 0) kept.push_back(from);
            if ((depth(from) < 0) != (depth(to) < 0))
                kept.push_back(glm::mix(from, to, depth(from) / (depth(from) - depth(to))));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

}  // namespace

LightGrid::LightGrid(const Bounds& area, const std::vector<const PlacedPiece*>& occluders,
                     const std::vector<Lamp>& lamps) {
    Vector3 extent = area.Size();
    extent.y = Clamp(extent.y, kFinestCell, std::max(kTallestArea, kTallestArea - area.min.y));
    cellMetres_ = std::max({kFinestCell, std::cbrt(extent.x * extent.y * extent.z / kMostCells),
                            std::max({extent.x, extent.y, extent.z}) / kLongestSide});
    size_ = glm::ivec3(glm::ceil(extent / cellMetres_)) + 2 * kBorder;
    // Off the round numbers that walls stand on, or rounding would decide which cell each bit of a wall is in.
    origin_ = area.min - cellMetres_ * (kBorder - 0.237f);
    open_.assign(static_cast<std::size_t>(size_.x) * size_.y * size_.z, 1);

    const Bounds inner{origin_ + cellMetres_ * 1.5f, origin_ + cellMetres_ * (Vector3(size_) - 1.5f)};
    for (const PlacedPiece* placed : occluders) {
        const Model::Piece& piece = *placed->piece;
        const bool inside = inner.Contains(placed->WorldBounds().min) && inner.Contains(placed->WorldBounds().max);
        for (std::size_t first = 0; first < piece.indices.size(); first += 3) {
            const auto corner = [&](std::size_t i) {
                return Vector3(placed->pose * Vector4(piece.vertices[piece.indices[first + i]].position, 1));
            };
            if (inside) {
                MarkSolid(corner(0), corner(1), corner(2));
                continue;
            }
            const std::vector<Vector3> polygon = Clip({corner(0), corner(1), corner(2)}, inner);
            for (std::size_t i = 2; i < polygon.size(); ++i) MarkSolid(polygon[0], polygon[i - 1], polygon[i]);
        }
    }

    std::vector<float> sky = SkyFromAbove();
    SpreadThroughOpenings(sky);
    Soften(sky);
    cells_.assign(sky.size(), {0, 0, 0, 255});
    for (int y = 1; y < size_.y - 1; ++y) {
        for (int z = 1; z < size_.z - 1; ++z) {
            for (std::size_t i = Index({1, y, z}), end = Index({size_.x - 1, y, z}); i < end; ++i) {
                cells_[i].a =
                    static_cast<std::uint8_t>(255 * glm::mix(kDarkest, 1.0f, sky[i] * (1.3f - 0.3f * sky[i])) + 0.5f);
            }
        }
    }
    for (const Lamp& lamp : lamps) AddLamp(lamp);
    FillSolidCells();
}

glm::ivec3 LightGrid::CellAt(const Vector3& point) const {
    return glm::ivec3(glm::clamp((point - origin_) / cellMetres_, Vector3(0), Vector3(size_ - 1)));
}

std::array<std::size_t, 3> LightGrid::Strides() const {
    return {1, Index({0, 0, 1}), Index({0, 1, 0})};
}

glm::u8vec4 LightGrid::At(const Vector3& point) const {
    return cells_[Index(CellAt(point))];
}

void LightGrid::MarkSolid(const Vector3& a, const Vector3& b, const Vector3& c) {
    const auto stepsOver = [&](float length) { return static_cast<int>(length / cellMetres_ * 1.6f) + 1; };
    const int rows = stepsOver(std::max(glm::distance(a, b), glm::distance(a, c)));
    for (int row = 0; row <= rows; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(rows);
        const Vector3 from = glm::mix(a, b, down), to = glm::mix(a, c, down);
        const int steps = stepsOver(glm::distance(from, to));
        for (int step = 0; step <= steps; ++step) {
            open_[Index(CellAt(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps))))] = 0;
        }
    }
}

/// The share of nine directions, straight up and slanting all round, in which each cell sees the sky.
std::vector<float> LightGrid::SkyFromAbove() const {
    constexpr int kDirections = 9;
    const auto row = static_cast<std::ptrdiff_t>(Strides()[1]);
    const auto layer = static_cast<std::ptrdiff_t>(Strides()[2]);
    std::vector<std::uint8_t> count(open_.size(), 0);
    std::vector<std::uint8_t> seen(open_.size(), 1);
    for (int direction = 0; direction < kDirections; ++direction) {
        // A step off the side wraps round to the open border of the other side, which does no harm.
        const std::ptrdiff_t up = layer + (direction / 3 - 1) * row + direction % 3 - 1;
        for (std::ptrdiff_t i = std::ssize(seen) - 2 * layer; i >= 0; --i) seen[i] = seen[i + up] & open_[i];
        for (std::size_t i = 0; i < seen.size(); ++i) count[i] += seen[i];
    }
    std::vector<float> sky(count.size());
    for (std::size_t i = 0; i < sky.size(); ++i) sky[i] = static_cast<float>(count[i]) / kDirections;
    return sky;
}

void LightGrid::SpreadThroughOpenings(std::vector<float>& sky) const {
    constexpr int kTurnsRoundCorners = 2;
    const float kept = std::pow(kKeptPerMetre, cellMetres_);
    const auto take = [&](std::size_t to, std::size_t from) {
        sky[to] = std::max(sky[to], sky[from] * kept * open_[to]);
    };
    for (int turn = 0; turn < kTurnsRoundCorners; ++turn) {
        for (std::size_t stride : Strides()) {
            for (std::size_t i = stride; i < sky.size(); ++i) take(i, i - stride);
            for (std::size_t i = sky.size() - stride; i-- > 0;) take(i, i + stride);
        }
    }
}

/// Blurs among open cells only, so that no light passes a wall.
void LightGrid::Soften(std::vector<float>& sky) const {
    std::vector<float> blurred = sky;
    for (std::size_t stride : Strides()) {
        for (std::size_t i = stride; i + stride < sky.size(); ++i) {
            const auto neighbours = static_cast<float>(open_[i - stride] + open_[i + stride]);
            blurred[i] = open_[i] * (sky[i - stride] + sky[i] + sky[i + stride]) / (1 + neighbours);
        }
        sky = blurred;
    }
}

bool LightGrid::IsClear(const Vector3& from, const Vector3& to) const {
    const float step = cellMetres_ / 2;
    // The lamp's own fitting, and the wall or ceiling it hangs on, must not swallow it.
    const float length = glm::distance(from, to) - cellMetres_ * 1.5f;
    const Vector3 direction = Normalized(to - from);
    for (float along = step; along < length; along += step) {
        if (!open_[Index(CellAt(from + direction * along))]) return false;
    }
    return true;
}

void LightGrid::AddLamp(const Lamp& lamp) {
    const glm::ivec3 low = glm::max(CellAt(lamp.position - lamp.range), 1);
    const glm::ivec3 high = glm::min(CellAt(lamp.position + lamp.range), size_ - 2);
    for (glm::ivec3 cell = low; cell.y <= high.y; ++cell.y) {
        for (cell.z = low.z; cell.z <= high.z; ++cell.z) {
            for (cell.x = low.x; cell.x <= high.x; ++cell.x) {
                const Vector3 centre = origin_ + (Vector3(cell) + 0.5f) * cellMetres_;
                const float reach = 1 - glm::distance(centre, lamp.position) / lamp.range;
                if (reach <= 0 || !open_[Index(cell)] || !IsClear(centre, lamp.position)) continue;
                glm::u8vec4& stored = cells_[Index(cell)];
                const Vector3 before = Vector3(stored) / 255.0f;
                const Vector3 added = lamp.light * (reach * reach * (2 - reach) * kAverageFacing / kBrightestLamps);
                stored = {glm::u8vec3(glm::min(glm::sqrt(before * before + added), 1.0f) * 255.0f + 0.5f), stored.a};
            }
        }
    }
}

void LightGrid::FillSolidCells() {
    const std::array<std::size_t, 3> strides = Strides();
    for (std::size_t i = strides[2]; i + strides[2] < cells_.size(); ++i) {
        if (open_[i]) continue;
        Vector4 sum{0};
        float weights = 0;
        for (std::size_t stride : strides) {
            for (std::size_t neighbour : {i - stride, i + stride}) {
                // The brighter side counts more: the other is often the sealed inside of a crate or of the ground.
                const Vector4 light = cells_[neighbour];
                const float weight = open_[neighbour] * (1 + light.a - 254 * kDarkest + light.r + light.b);
                sum += light * weight;
                weights += weight;
            }
        }
        if (weights > 0) cells_[i] = sum / weights * Vector4(1, 1, 1, kSolidShade);
    }
}

const gpu::Image& LightGrid::Image() const {
    if (!image_) {
        image_ = std::make_unique<gpu::Image>(gpu::ImageKind::Volume, size_.x, size_.z, size_.y);
        image_->Upload(cells_);
    }
    return *image_;
}

void LightGrid::SetConstants(gpu::PassConstants& constants, const Vector3& eye) const {
    constants.volumeScale = 1.0f / (Vector3(size_) * cellMetres_);
    constants.volumeOrigin = Vector4((eye - origin_) * constants.volumeScale, 0);
    constants.volumeLift = kLift * cellMetres_;
}

}  // namespace engine
