#pragma once

#include <span>
#include <vector>

#include "frame/graphics/BaseImage.h"

namespace lumi {

/// A picture cut to a disc or a ring of straight segments, and touched only there. After a change to one of its fields
/// while it is shown, call `SetMeshDirty`.
class CircleImage : public BaseImage {
public:
    explicit CircleImage(Sprite sprite = {}, int segments = 20) : BaseImage(std::move(sprite)), segements(segments) {}

    bool HitTest(Vector2 local) override;
    /// Whether the point lies inside the outer outline and outside the inner one.
    static bool Contains(Vector2 point, std::span<const Vector2> outer, std::span<const Vector2> inner);

    /// The share of the circle that is drawn, counter-clockwise from the right.
    float fillPercent = 1;
    /// A disc, or else a ring.
    bool fill = true;
    float thickness = 5;
    /// Of a whole circle; about 64 look round.
    int segements;

protected:
    void FillMesh(Mesh& mesh) override;

private:
    void Update() override;
    float OuterRadius() const { return GetNode().Size().x * GetNode().Pivot().x; }
    std::vector<Vector2> Outline(float radius) const;
    std::vector<Vector2> InnerOutline() const;
};

}  // namespace lumi
