/*
 * Builds SVG path data as text, one command after another, and offers the curve and direction
 * arithmetic that shapes need. Compound shapes are made of the basic commands and start with a
 * move, so several fit in one path. They aren't closed explicitly, because filling closes them.
 */
#include "art/Path.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace lumi::content {
namespace {

// The points must differ, as normalising a zero vector gives no usable numbers.
Point Across(Point from, Point to) {
    const Point direction = glm::normalize(to - from);
    return {direction.y, -direction.x};
}

}  // namespace

Path& Path::Move(Point to) {
    m_Data += fmt::format("M{:.1f} {:.1f}", to.x, to.y);
    return *this;
}

Path& Path::Line(Point to) {
    m_Data += fmt::format("L{:.1f} {:.1f}", to.x, to.y);
    return *this;
}

Path& Path::Curve(Point control, Point to) {
    m_Data += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f}", control.x, control.y, to.x, to.y);
    return *this;
}

Path& Path::Add(const Outline& outline) {
    // The outline needs at least one point.
    Move(outline.front());
    for (std::size_t i = 1; i < outline.size(); ++i) Line(outline[i]);
    return *this;
}

Path& Path::Oval(Point centre, Point radii) {
    Move({centre.x - radii.x, centre.y});
    // Two half arcs, since SVG omits an arc that ends where it starts. The minus sign is literal,
    // so radii.x must not be negative.
    m_Data +=
        fmt::format("a{0:.2f} {1:.2f} 0 0 1 {2:.2f} 0a{0:.2f} {1:.2f} 0 0 1 -{2:.2f} 0", radii.x, radii.y, radii.x * 2);
    return *this;
}

Path& Path::Box(Point topLeft, Point bottomRight) {
    return Add({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}});
}

Path& Path::Leaf(Point from, Point to, float width) {
    const Point middle = (from + to) / 2.f;
    // A quadratic curve goes only halfway to its control point: width 10 bulges 5 on each side.
    const Point side = Across(from, to) * width;
    return Move(from).Curve(middle + side, to).Curve(middle - side, from);
}

Path& Path::Stem(Point foot, Point control, Point tip, float width, float tipWidth) {
    const Point atFoot = Across(foot, control) * width / 2.f;
    const Point atTip = Across(control, tip) * tipWidth / 2.f;
    // Half the average width: 7.5 for a stem from 20 to 10.
    const Point atControl = Across(foot, tip) * (width + tipWidth) / 4.f;
    return Move(foot + atFoot)
        .Curve(control + atControl, tip + atTip)
        .Line(tip - atTip)
        .Curve(control - atControl, foot - atFoot);
}

Point Along(Point from, Point control, Point to, float t) {
    return glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t);
}

Point Heading(float degrees) {
    // y grows downwards, hence the minus: 0 degrees is (0, -1), 90 is (1, 0).
    return {glm::sin(glm::radians(degrees)), -glm::cos(glm::radians(degrees))};
}

}  // namespace lumi::content
