#include "frame/scroll/ScrollRectEx.h"

#include "engine/ui/Screen.h"

namespace lumi {
namespace {

constexpr float kGlideDecelerationRate = 0.8f;
constexpr float kFlickSpeed = 200;
constexpr float kLongestVerticalFlick = 300;
constexpr float kFlickGlideTime = 0.8f;
constexpr float kGlideTimePerScreen = 0.5f;

}  // namespace

void ScrollRectEx::OnBeginDrag(const PointerEvent& event) {
    BigenDragPos = event.position[GetAxis()];
    m_PendingReset.Kill();
    SetDecelerationRate(kGlideDecelerationRate);
    ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
    const Axis axis = GetAxis();
    const float distance = event.position[axis] - BigenDragPos;
    const bool flicked = Velocity()[axis] > kFlickSpeed && (axis == kHorizontal || distance < kLongestVerticalFlick);
    const float glideTime = flicked ? kFlickGlideTime : std::abs(distance) / Screen::Size()[axis] * kGlideTimePerScreen;
    m_PendingReset = DelayedCall(glideTime, {this, &ScrollRectEx::RestScrollDecelerationRate});
    ScrollView::OnEndDrag(event);
}

}  // namespace lumi
