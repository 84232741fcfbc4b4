#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace lumi::content {

using Point = glm::vec2;
using Outline = std::vector<Point>;

/// The data of an SVG path. Overlapping pieces of one path merge, so a translucent fill covers them evenly.
class Path {
public:
    Path() = default;
    explicit Path(const Outline& outline) { Add(outline); }

    Path& Move(Point to);
    Path& Line(Point to);
    Path& Curve(Point control, Point to);

    Path& Add(const Outline& outline);
    Path& Oval(Point centre, Point radii);
    Path& Disc(Point centre, float radius) { return Oval(centre, Point(radius)); }
    Path& Box(Point topLeft, Point bottomRight);

    /// A shape pointed at both ends, `width` across at its middle.
    Path& Leaf(Point from, Point to, float width);

    /// A bent stem that narrows from `width` at its foot to `tipWidth`.
    Path& Stem(Point foot, Point control, Point tip, float width, float tipWidth = 0);

    const std::string& Data() const { return m_Data; }

private:
    std::string m_Data;
};

/// The point at `t`, from 0 to 1, along a quadratic curve.
Point Along(Point from, Point control, Point to, float t);

/// The unit vector `degrees` clockwise from straight up.
Point Heading(float degrees);

}  // namespace lumi::content
