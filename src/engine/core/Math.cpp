/*
 * Inverts affine maps and bounds the rectangles they transform.
 */
#include "engine/core/Math.h"

namespace lumi {

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vector2(y.y, -x.y) / determinant, Vector2(-y.x, x.x) / determinant, {0, 0}};
    // The inverse's origin is still zero here, so this applies its axes alone to the old origin.
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    return Rect::Around((*this)(rect.Center()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
}

}  // namespace lumi
