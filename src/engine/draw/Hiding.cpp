#include "engine/draw/Hiding.h"

#include <algorithm>

namespace lumi {
namespace {

/// Smaller hiders are not worth the search.
constexpr float kLeastHider = 64 * 64;
/// A quad is not cut into more parts than this.
constexpr std::size_t kMostParts = 16;

float Area(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Width() * rect.Height();
}

/// What is left of `part` beside `hider`, above and below it across the whole width, then left and right of it.
void Subtract(const Rect& part, const Rect& hider, std::vector<Rect>& left) {
    const Rect over = part.Intersect(hider);
    if (over.Empty()) return left.push_back(part);
    const Rect pieces[] = {{part.min, {part.max.x, over.min.y}},
                           {{part.min.x, over.max.y}, part.max},
                           {{part.min.x, over.min.y}, {over.min.x, over.max.y}},
                           {{over.max.x, over.min.y}, {part.max.x, over.max.y}}};
    for (const Rect& piece : pieces) {
        if (!piece.Empty()) left.push_back(piece);
    }
}

}  // namespace

void Hiding::Add(std::size_t item, const Rect& rect) {
    // Inward to whole pixels, so that what is left of a quad beside it ends between pixels' centres.
    const Rect whole{glm::ceil(rect.min), glm::floor(rect.max)};
    if (Area(whole) >= kLeastHider) m_Hiders.push_back({item, whole});
}

void Hiding::Unhidden(std::size_t item, const Rect& rect, std::vector<Rect>& parts) const {
    parts.assign(1, rect);
    // The largest first, so that the few parts allowed go round what hides the most.
    std::vector<Rect> over;
    for (const Hider& hider : m_Hiders) {
        if (hider.item > item && !hider.rect.Intersect(rect).Empty()) over.push_back(hider.rect.Intersect(rect));
    }
    std::ranges::sort(over, std::ranges::greater(), Area);
    std::vector<Rect> left;
    for (const Rect& hider : over) {
        left.clear();
        for (const Rect& part : parts) Subtract(part, hider, left);
        if (left.size() > kMostParts) continue;
        parts.swap(left);
        if (parts.empty()) return;
    }
}

}  // namespace lumi
