/*
 * Builds the outline of a disc or ring as points around the pivot, and uses the same outlines for
 * drawing and for touches. `FillMesh` joins the points into triangles, while `HitTest` counts how
 * often a ray crosses them. A disc has an empty inner outline, which adds no crossings.
 */
#include "frame/graphics/CircleImage.h"

namespace lumi {
namespace {

/// How many edges a ray from the point to the right crosses.
int RayCrossing(Vector2 point, std::span<const Vector2> outline) {
    int crossings = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i];
        const Vector2 to = outline[(i + 1) % outline.size()];
        // An end level with the point counts as below it, so a corner shared by two edges is not
        // counted twice. Level edges are skipped too, which keeps the division below from being by
        // zero.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        crossings += point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
    }
    return crossings;
}

}  // namespace

bool CircleImage::Contains(Vector2 point, std::span<const Vector2> outer, std::span<const Vector2> inner) {
    // An odd sum means inside. In the hole of a ring the ray crosses each outline once, and 1 + 1
    // is even, so the hole is not touched.
    return (RayCrossing(point, inner) + RayCrossing(point, outer)) % 2 == 1;
}

bool CircleImage::HitTest(Vector2 local) {
    return !OverrideSprite() || Contains(local, Outline(OuterRadius()), InnerOutline());
}

void CircleImage::Update() {
    // Keeps the inner radius from passing the centre of a centred ring: at width 8 a thickness of
    // 5 becomes 4.
    const float possible = std::max(0.0f, std::min(thickness, GetNode().Size().x / 2));
    if (std::exchange(thickness, possible) != possible) SetMeshDirty();
}

std::vector<Vector2> CircleImage::Outline(float radius) const {
    std::vector<Vector2> points;
    // Rounded down: a third of 20 segments gives 6 points. A share of zero or less gives none.
    const int count = static_cast<int>(std::min(fillPercent, 1.0f) * segements);
    points.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) points.push_back(DirectionAt(360.0f * i / segements) * radius);
    return points;
}

std::vector<Vector2> CircleImage::InnerOutline() const {
    return fill ? std::vector<Vector2>() : Outline(OuterRadius() - thickness);
}

void CircleImage::FillMesh(Mesh& mesh) {
    if (GetNode().LocalRect().Empty()) return;
    const Vector2 size = GetNode().Size();
    const Rect uv = mesh.Use(OverrideSprite(), size);
    const Color color = GetColor() * OverrideSprite().Tint();
    // The centre of the rectangle, (0, 0), takes the middle of the picture.
    const auto addVertex = [&](Vector2 point) { mesh.vertices.push_back({point, color, uv.At(point / size + 0.5f)}); };

    const auto outer = Outline(OuterRadius());
    const auto inner = InnerOutline();
    const int count = static_cast<int>(outer.size());
    if (fill) addVertex({0, 0});
    for (int i = 0; i < count; ++i) {
        if (!fill) addVertex(inner[i]);
        addVertex(outer[i]);
    }

    // A whole circle needs one more step, from the last point back to the first; an open arc of 10
    // points has only 9.
    const int steps = fillPercent >= 1 ? count : count - 1;
    for (int i = 0; i < steps; ++i) {
        const int next = (i + 1) % count;
        if (fill) {
            // Vertex 0 is the centre, so outline point i is vertex i + 1.
            mesh.AddTriangle(i + 1, 0, next + 1);
        } else {
            // Inner and outer points alternate: pair i is vertices 2i and 2i + 1, and two
            // triangles fill the gap to the next pair.
            mesh.AddTriangle(2 * i + 1, 2 * i, 2 * next + 1);
            mesh.AddTriangle(2 * i, 2 * next, 2 * next + 1);
        }
    }
}

}  // namespace lumi
