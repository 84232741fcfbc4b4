#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace lumi {

/// Where the items of a frame hide whatever was drawn before them, so that a large quad is drawn only where it is seen:
/// a landscape behind the panels, the lip of a button behind its face. The software renderer pays for every pixel it
/// fills, seen or not. Rectangles are in window pixels.
class Hiding {
public:
    void Clear() { m_Hiders.clear(); }
    /// The item, drawn in this place of the frame's order, covers every pixel of the rectangle wholly.
    void Add(std::size_t item, const Rect& rect);
    /// The parts of the rectangle that no later item hides, their edges on whole pixels; the rectangle alone when
    /// nothing hides it, or when it would break into too many parts.
    void Unhidden(std::size_t item, const Rect& rect, std::vector<Rect>& parts) const;

private:
    struct Hider {
        std::size_t item;
        Rect rect;
    };

    std::vector<Hider> m_Hiders;
};

}  // namespace lumi
