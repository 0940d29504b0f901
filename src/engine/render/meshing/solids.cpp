/*
 * Builds solids out of corner points and convex faces that index into them. Box, Loft and Lathe
 * lay out rings of equal length and hand them to Join, which links neighbouring rings with quads
 * and can cap both ends; Cylinder, Tube, Capsule, Dome, Torus and Rock are profiles turned by
 * Lathe. Extrude also uses Join but fills its ends with triangles, and Wedge and Stairs reach it
 * through FromSideView. Everything hangs on winding: a ring must run anticlockwise when seen from
 * the next one, so Lathe, Loft and Extrude turn round input that comes the other way.
 */
#include "engine/render/meshing/solids.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <numeric>

#include "engine/render/patterns/noise.h"

namespace engine::meshing {
namespace {

using Ring = std::vector<glm::vec3>;
using Face = std::vector<std::uint32_t>;

constexpr float kTurn = glm::two_pi<float>();
/// A bevel may take this much of the smallest side, so that opposite bevels never cross.
constexpr float kLargestBevel = 0.49f;

// Positive when b turns anticlockwise from a, zero when they are parallel. Triangulate and Extrude
// rely on that sign.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Numbers a run of corners: first 8 and count 4 give 8, 9, 10, 11.
Face Corners(std::size_t first, std::size_t count) {
    Face face(count);
    std::iota(face.begin(), face.end(), static_cast<std::uint32_t>(first));
    return face;
}

// Reversing the corners makes the face point the other way.
Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// Joins rings of equal length. Each runs the right way round for a cap that faces the next ring.
Solid Join(const std::vector<Ring>& rings, bool caps) {
    Solid solid;
    const auto count = static_cast<std::uint32_t>(rings.front().size());
    for (const Ring& ring : rings) solid.points.insert(solid.points.end(), ring.begin(), ring.end());
    // Stops before the last ring, which has no ring after it to join. With three rings of 4
    // points, base takes 0 and 4.
    for (std::uint32_t base = 0; base + count < solid.points.size(); base += count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            solid.faces.push_back({base + i, base + next, base + count + next, base + count + i});
        }
    }
    // Both end rings run the right way for a cap that points along the stack. That is outwards for
    // the last ring but inwards for the first, so the first is reversed.
    if (caps) {
        solid.faces.push_back(Reversed(Corners(0, count)));
        solid.faces.push_back(Corners(solid.points.size() - count, count));
    }
    return solid;
}

// Gives eight points even when `cut` is zero. Each corner then appears twice in the same place,
// which keeps the ring as long as its neighbours, as Join needs.
Ring CutRectangle(const Section& section, glm::vec2 cut) {
    const glm::vec2 outer = section.size * 0.5f;
    const glm::vec2 inner = outer - cut;
    Ring ring;
    for (glm::vec2 corner : {glm::vec2(inner.x, outer.y),
                             {outer.x, inner.y},
                             {outer.x, -inner.y},
                             {inner.x, -outer.y},
                             {-inner.x, -outer.y},
                             {-outer.x, -inner.y},
                             {-outer.x, inner.y},
                             {-inner.x, outer.y}}) {
        ring.emplace_back(corner.x + section.offset.x, section.y, corner.y + section.offset.y);
    }
    return ring;
}

/// A rectangle whose ends across its width come to a point, cut back by `cut` from its corners.
Ring CutToHexagon(const Section& section, float cut) {
    const glm::vec2 outer = section.size * 0.5f;
    const float inner = outer.x - cut;
    Ring ring;
    for (glm::vec2 corner : {glm::vec2(inner, outer.y),
                             {outer.x, 0},
                             {inner, -outer.y},
                             {-inner, -outer.y},
                             {-outer.x, 0},
                             {-inner, outer.y}}) {
        ring.emplace_back(corner.x + section.offset.x, section.y, corner.y + section.offset.y);
    }
    return ring;
}

/// Cuts an anticlockwise outline into triangles by clipping ears.
std::vector<Face> Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<Face> triangles;
    Face left = Corners(0, outline.size());
    // `misses` counts the corners refused in a row. Once it exceeds the number left, no ear
    // remains, as when all the remaining corners lie on one line, and the loop ends instead of
    // circling for ever.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses <= left.size();) {
        const Face ear{left[(i + left.size() - 1) % left.size()], left[i % left.size()], left[(i + 1) % left.size()]};
        const glm::vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear may hold no other corner, not even on its edge. Corners are compared by position,
        // so one that coincides with a tip of the ear does not block it.
        const bool blocked = std::ranges::any_of(left, [&](std::uint32_t other) {
            const glm::vec2 p = outline[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        });
        // On an anticlockwise outline a positive cross product marks a corner that bulges
        // outwards. Hollow and straight corners cannot be ears.
        if (blocked || Cross(b - a, c - b) <= 0) {
            i = (i + 1) % left.size();
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        // The next corner slides into this place, so `i` stays put. It may now equal the size,
        // hence the modulo wherever it is used.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % left.size()));
        misses = 0;
    }
    return triangles;
}

// Moves each corner inwards along its mitre. Neighbouring points must differ, since an edge
// without length cannot be normalized, not even for a distance of 0.
Ring Inset(const std::vector<glm::vec2>& outline, float distance, float z) {
    constexpr float kSharpestMitre = 0.4f;
    const auto inward = [](glm::vec2 edge) { return glm::normalize(glm::vec2(-edge.y, edge.x)); };
    Ring ring;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const glm::vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const glm::vec2 after = inward(outline[(i + 1) % count] - outline[i]);
        // Dividing by 1 + dot moves both edges by the full distance: normals (0, 1) and (-1, 0)
        // give (-1, 1). The lower limit of 0.4 keeps a very sharp corner from shooting far
        // inwards.
        const glm::vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
        ring.emplace_back(outline[i] + mitre * distance, z);
    }
    return ring;
}

/// Extrudes a side view, given as (z, y), across the x axis.
Solid FromSideView(std::span<const glm::vec2> outline, float width) {
    Solid solid = Extrude(outline, width, 0);
    // This is a quarter turn about y, not a mirroring, so the faces still point outwards. Without
    // the minus sign they would all point inwards.
    for (glm::vec3& point : solid.points) point = {-point.z, point.y, point.x};
    return solid;
}

// `from` and `to` are fractions of a turn, and both ends are included: 4 steps add 5 points.
void AppendArc(std::vector<glm::vec2>& profile, glm::vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = kTurn * glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        profile.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

}  // namespace

Solid Box(glm::vec3 size, float bevel) {
    bevel = std::min(bevel, kLargestBevel * std::min({size.x, size.y, size.z}));
    const float top = size.y / 2;
    const glm::vec2 full{size.x, size.z};
    const glm::vec2 inset = full - 2 * bevel;
    // The outer two rings are drawn in by the bevel and have doubled corners, so each bevelled
    // corner of the box closes with a triangle.
    return Join({CutRectangle({-top, inset}, glm::vec2(0)), CutRectangle({bevel - top, full}, glm::vec2(bevel)),
                 CutRectangle({top - bevel, full}, glm::vec2(bevel)), CutRectangle({top, inset}, glm::vec2(0))},
                true);
}

Solid Wedge(glm::vec3 size) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec2 outline[] = {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}};
    return FromSideView(outline, size.x);
}

Solid Stairs(glm::vec3 size, int steps) {
    const glm::vec2 step = glm::vec2(size.z, size.y) / static_cast<float>(steps);
    // The outline runs from the far bottom edge to the near one and then up the steps. Two steps
    // give six points: the far bottom, two for each step and the far top. That is clockwise, which
    // Extrude puts right.
    std::vector<glm::vec2> outline{{size.z / 2, -size.y / 2}};
    glm::vec2 corner{-size.z / 2, -size.y / 2};
    for (int i = 0; i < steps; ++i, corner += step) {
        outline.push_back(corner);
        outline.emplace_back(corner.x, corner.y + step.y);
    }
    outline.push_back(corner);
    return FromSideView(outline, size.x);
}

Solid Lathe(std::span<const glm::vec2> profile, int sides) {
    float volume = 0;
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Adds up a signed measure of the area between the profile and the axis. It is positive
        // when the outer side runs upwards, the order in which Join's faces point outwards.
        if (i > 0) volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // Half a step, so that a flat side faces forward.
            const float angle = kTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            ring.emplace_back(profile[i].x * std::sin(angle), profile[i].y, profile[i].x * std::cos(angle));
        }
    }
    if (volume < 0) std::ranges::reverse(rings);
    // A loop is recognised by its first and last points being exactly equal, and gets no caps.
    return Join(rings, profile.front() != profile.back());
}

Solid Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    // Limiting the bevel to both radii keeps the profile from crossing the axis. A cone with a top
    // radius of 0 therefore gets no bevel at all.
    bevel = std::min({bevel, kLargestBevel * height, bottomRadius, topRadius});
    const float top = height / 2;
    const glm::vec2 profile[] = {
        {bottomRadius - bevel, -top}, {bottomRadius, bevel - top}, {topRadius, top - bevel}, {topRadius - bevel, top}};
    return Lathe(profile, sides);
}

Solid Tube(float outerRadius, float innerRadius, float height, int sides) {
    const float top = height / 2;
    const glm::vec2 profile[] = {
        {innerRadius, -top}, {outerRadius, -top}, {outerRadius, top}, {innerRadius, top}, {innerRadius, -top}};
    return Lathe(profile, sides);
}

Solid Capsule(float radius, float height, int sides) {
    // Half the distance between the centres of the two round ends. Height 2 and radius 0.5 give
    // 0.5; a height of at most twice the radius gives 0.
    const float centre = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(sides / 4, 2);
    std::vector<glm::vec2> profile;
    AppendArc(profile, {0, -centre}, radius, -0.25f, 0, steps);
    AppendArc(profile, {0, centre}, radius, 0, 0.25f, steps);
    // The cosine of a quarter turn is not exactly 0 in floats, so the poles are put on the axis by
    // hand.
    profile.front().x = profile.back().x = 0;
    return Lathe(profile, sides);
}

Solid Dome(float radius, int sides) {
    std::vector<glm::vec2> profile;
    // The arc runs from the rim at y = 0 up to the pole, so Lathe's cap on the first ring becomes
    // the flat base.
    AppendArc(profile, {0, 0}, radius, 0, 0.25f, std::max(sides / 4, 2));
    profile.back().x = 0;
    return Lathe(profile, sides);
}

Solid Torus(float radius, float thickness, int sides) {
    constexpr int kRimSides = 6;
    std::vector<glm::vec2> profile;
    AppendArc(profile, {radius, 0}, thickness / 2, 0, 1, kRimSides);
    // Rounding may leave the end of a full turn slightly off its start. Lathe would then take the
    // profile as open and add caps.
    profile.back() = profile.front();
    return Lathe(profile, sides);
}

Solid Extrude(std::span<const glm::vec2> points, float depth, float bevel) {
    std::vector<glm::vec2> outline(points.begin(), points.end());
    // Repeated neighbours, and below a repeated closing point, would leave edges without length,
    // which Inset cannot handle.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) return {};
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    bevel = std::min(bevel, kLargestBevel * depth);
    const float back = depth / 2;
    // No caps from Join, because a concave outline cannot be a single convex face. The triangles
    // below fill both ends instead.
    Solid solid = Join({Inset(outline, bevel, -back), Inset(outline, 0, bevel - back), Inset(outline, 0, back - bevel),
                        Inset(outline, bevel, back)},
                       false);
    const auto lastRing = static_cast<std::uint32_t>(solid.points.size() - outline.size());
    // The triangles index the outline, and each ring keeps its order, so the same numbers fit the
    // first ring and, shifted by `lastRing`, the last.
    for (const Face& face : Triangulate(outline)) {
        solid.faces.push_back(Reversed(face));
        solid.faces.push_back({face[0] + lastRing, face[1] + lastRing, face[2] + lastRing});
    }
    return solid;
}

// Needs at least one section. With `round` 0.6 either cut removes 0.6 * 0.6 / 2 = 0.18 of the
// rectangle's area.
Solid Loft(std::span<const Section> sections, float round, bool fewerCorners) {
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        // A hexagon cut so, covers as much as the octagon.
        rings.push_back(fewerCorners ? CutToHexagon(section, section.size.x * round * round * 0.5f)
                                     : CutRectangle(section, section.size * round * 0.5f));
    }
    // Only the first and last heights are compared, so the sections must be in order of height,
    // either way up.
    if (sections.front().y > sections.back().y) std::ranges::reverse(rings);
    return Join(rings, true);
}

Solid Rock(glm::vec3 size, int seed) {
    constexpr int kSides = 7;
    constexpr float kRoughness = 0.2f;
    const glm::vec2 profile[] = {{0, -0.5f}, {0.42f, -0.46f}, {0.52f, -0.08f}, {0.4f, 0.27f}, {0.2f, 0.45f}, {0, 0.5f}};
    const Solid round = Lathe(profile, kSides);
    Solid rock;
    for (std::size_t i = 0; i < round.points.size(); ++i) {
        const glm::vec3 point = round.points[i];
        // All seven points of a pole ring share one place. Shifting each differently would tear
        // the tip open.
        const bool pole = point.x == 0 && point.z == 0;
        const auto jitter = [&](int axis) { return patterns::Hash(static_cast<int>(i), axis, seed) - 0.5f; };
        const glm::vec3 shift = pole ? glm::vec3(0) : glm::vec3(jitter(0), jitter(1) * 0.7f, jitter(2));
        rock.points.push_back((point + shift * kRoughness) * size);
    }
    for (const Face& face : round.faces) {
        // The caps have seven corners and no area, as their points all lie at a pole. The quads
        // are split because their shifted corners no longer lie in one plane.
        if (face.size() != 4) continue;
        rock.faces.push_back({face[0], face[1], face[2]});
        rock.faces.push_back({face[0], face[2], face[3]});
    }
    return rock;
}

Solid Quad(glm::vec2 size) {
    const glm::vec2 half = size * 0.5f;
    return {{{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}, {Corners(0, 4)}};
}

// The corners run clockwise in the xy plane, so the face points to -z, as Quad's does.
Solid Disc(float radius, int sides) {
    Solid solid;
    for (int side = 0; side < sides; ++side) {
        const float angle = kTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        solid.points.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
    }
    solid.faces.push_back(Corners(0, solid.points.size()));
    return solid;
}

}  // namespace engine::meshing
