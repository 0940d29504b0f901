/*
 * Turns lists of points into bands on the stage, one band between each pair of neighbouring
 * points. A line takes its points from its field, while a trail records marks as its object moves
 * and rebuilds a path from them when collected. Both fill the stage's shared scratch list and pass
 * it straight to AddRibbon, so nothing in that list outlasts one Collect.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/options.h"
#include "engine/render/frame/stage.h"
#include "engine/scene/time.h"

namespace engine {

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
    type.Base<Renderer>()
        .Field("width", &RibbonRenderer::width)
        .Field("color", &RibbonRenderer::color)
        .Field("shape", &RibbonRenderer::shape)
        .Field("additive", &RibbonRenderer::additive);
}

// Width and colour follow the distance covered, not the point's index: points at x = 0, 1 and 4
// are evaluated at 0, 0.25 and 1.
void RibbonRenderer::AddRibbon(Stage& stage, const std::vector<Vector3>& points) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // No points, a single point or points all in one place have no length to divide by.
    if (length <= 0) return;

    Stage::Band::End last;
    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3& before = points[i > 0 ? i - 1 : 0];
        const Vector3& after = points[std::min(i + 1, points.size() - 1)];
        covered += Distance(before, points[i]);
        const float along = covered / length;
        // The direction at an inner point runs from the point before to the one after, so the two
        // bands that share it meet without a gap. The first and last points have one neighbour and
        // use that alone.
        const Stage::Band::End end{points[i], after - before, width.Evaluate(along), color.Evaluate(along) * tint};
        if (i > 0) stage.bands.push_back({{shape, additive, Self().Layer()}, last, end});
        last = end;
    }
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<RibbonRenderer>().Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Collect(Stage& stage) {
    stage.scratchPoints.clear();
    for (const Vector3& point : points)
        stage.scratchPoints.push_back(worldSpace ? point : Self().TransformPoint(point));
    AddRibbon(stage, stage.scratchPoints);
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<RibbonRenderer>().Field("time", &TrailRenderer::time).Field("minDistance", &TrailRenderer::minDistance);
}

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    // A bullet has flown metres by the end of its first frame, and its trail should begin at the muzzle.
    marks_.assign(1, {Self().Position(), Time::Now()});
}

void TrailRenderer::OnLateFrame() {
    if (!Options().window) return;
    // The oldest mark stays until the next has expired too; the tail slides between them.
    while (marks_.size() > 1 && marks_[1].time < Time::Now() - time) marks_.erase(marks_.begin());
    const Vector3 position = Self().Position();
    // The list is empty after Clear, so the trail starts again from where the object is now.
    if (marks_.empty() || Distance(marks_.back().position, position) >= minDistance)
        marks_.push_back({position, Time::Now()});
}

void TrailRenderer::Collect(Stage& stage) {
    std::vector<Vector3>& points = stage.scratchPoints;
    points.assign(1, Self().Position());
    Mark newer{Self().Position(), Time::Now()};
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); newer = *mark++) {
        // Cuts the tail where it expires. With a time of 0.2 at second 10, a mark from 9.75
        // followed by one from 9.85 gives 0.5, so the trail ends halfway between them.
        const float expired = InverseLerp(mark->time, newer.time, Time::Now() - time);
        const Vector3 point = Lerp(mark->position, newer.position, expired);
        // A mark made this frame lies at the head already, and would only add a band without
        // length or direction.
        if (point != points.back()) points.push_back(point);
    }
    AddRibbon(stage, points);
}

}  // namespace engine
