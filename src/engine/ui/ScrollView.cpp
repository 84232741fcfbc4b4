/*
 * Scrolls a content node along one axis by dragging, by wheel and by its remaining speed.
 * CreateContent has to come first, since the offset is not stored but read from the content's
 * position. Drags move the content at once, while the wheel only adds to a distance that
 * LateUpdate works off. LateUpdate also measures the speed of a drag, which carries on after
 * release, and reports changes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Placed.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

constexpr float kWheelStep = 160;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;
constexpr float kRubberStiffness = 0.55f;

// How quickly, per second, each of these closes in on its goal.
constexpr float kSpeedFollowRate = 20;
constexpr float kWheelRate = 18;
constexpr float kSpringRate = 12;
constexpr float kBrakeRate = 25;

/// What is left of a distance after it has been closed in on for a time.
float Decayed(float distance, float rate, float seconds) {
    // Exponential, so the result hardly depends on the frame rate: at a rate of 12, a sixtieth of
    // a second leaves 82%. Without the cut to 0 it would never quite arrive.
    const float left = distance * std::exp(-rate * seconds);
    return std::abs(left) < kRestDistance ? 0 : left;
}

/// How far the content follows a pull past its end: ever less, and never by more than the view's length.
float Stretched(float pull, float viewLength) {
    const float stretch = std::abs(pull) * kRubberStiffness;
    // A pull of 100 in a view of 1000 gives 55 * 1000 / 1055, about 52.
    return std::copysign(stretch * viewLength / std::max(stretch + viewLength, 1.0f), pull);
}

}  // namespace

Node& ScrollView::CreateContent() {
    Node& node = GetNode();
    node.SetClipsChildren(true);
    if (!node.GetGraphic()) node.Add<TouchArea>();
    node.GetGraphic()->SetRaycastTarget(true);

    m_Content = node.AddChild("Content");
    const bool vertical = m_Axis == kVertical;
    // Spans the view across the axis and is pinned to its start, so growing content extends
    // towards the end.
    m_Content->SetAnchors(vertical ? kTopLeft : kBottomLeft, vertical ? kTopRight : kTopLeft);
    m_Content->SetPivot(vertical ? kTop : kLeft);
    m_Content->SetSizeDelta({0, 0});
    return *m_Content;
}

float ScrollView::Offset() const {
    const Vector2 contentCorner = m_Content->LocalPosition() + m_Content->LocalRect().At(kTopLeft);
    // Measured between corners, so the content's pivot does not matter.
    return glm::dot(contentCorner - GetNode().LocalRect().At(kTopLeft), Forward());
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, (m_Content->Size() - GetNode().Size())[m_Axis]);
}

void ScrollView::SetOffset(float offset) {
    // Moves by the difference, which needs no knowledge of where the anchored position counts
    // from.
    m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + Forward() * (offset - Offset()));
}

float ScrollView::NormalizedPosition() const {
    return MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // A pending layout could still change the content's length, and with it MaxOffset.
    SettleContentSize();
    StopMovement();
    SetOffset(position * MaxOffset());
}

void ScrollView::StopMovement() {
    m_Speed = 0;
    m_WheelDistance = 0;
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    return glm::dot(GetNode().InverseTransformPoint(Screen::ToWorld(event.position)), Forward());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    m_Dragging = true;
    // Keeps the grabbed spot under the pointer: offset 200 with the pointer at 50 gives 150, and
    // moving the pointer to 80 asks for 230.
    m_Grip = Offset() - PointerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    const float wanted = m_Grip + PointerOffset(event);
    const float pull = Overshoot(wanted);
    SetOffset(wanted - pull + (m_Movement == Movement::Elastic ? Stretched(pull, GetNode().Size()[m_Axis]) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
}

void ScrollView::OnWheel(float notches) {
    m_Speed = 0;
    m_WheelDistance -= notches * kWheelStep;
    // Cuts the distance at the end of the content: at 900 of 1000, two notches ask for 320 and 100
    // remain.
    m_WheelDistance -= Overshoot(Offset() + m_WheelDistance);
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

void ScrollView::SettleContentSize() {
    if (auto* layout = m_Content->Get<Layout>()) layout->RebuildIfChanged();
}

void ScrollView::Glide(float seconds) {
    const float before = Offset();
    const float wheelLeft = Decayed(m_WheelDistance, kWheelRate, seconds);
    // The wheel contributes just what its distance lost in this step.
    float offset = before + m_Speed * seconds + m_WheelDistance - wheelLeft;
    m_WheelDistance = wheelLeft;
    // The rate is the share of the speed that is left after one second.
    m_Speed *= std::pow(m_DecelerationRate, seconds);

    if (const float overshoot = Overshoot(offset); overshoot != 0) {
        const bool elastic = m_Movement == Movement::Elastic;
        // Replaces the overshoot by what the spring leaves of it, or by nothing: 40 units past the
        // end become about 33 after a sixtieth of a second.
        offset += (elastic ? Decayed(overshoot, kSpringRate, seconds) : 0) - overshoot;
        m_Speed = elastic ? Decayed(m_Speed, kBrakeRate, seconds) : 0;
    }
    if (std::abs(m_Speed) < kRestSpeed) m_Speed = 0;
    if (offset != before) SetOffset(offset);
}

void ScrollView::LateUpdate() {
    if (!m_Content) return;
    SettleContentSize();
    // Unscaled, so that scrolling keeps its pace when game time is slowed or stopped.
    const float seconds = Time::UnscaledDelta();
    if (!m_Dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        // The reported offset is still that of the previous update. Blending evens out jerky
        // pointer moves: at 60 frames a second a third of the difference is taken each time.
        m_Speed = Lerp(m_Speed, (Offset() - m_ReportedOffset) / seconds, seconds * kSpeedFollowRate);
    }

    // A change of length alone is reported too, since it shifts the normalized position.
    if (Offset() == m_ReportedOffset && MaxOffset() == m_ReportedMaxOffset) return;
    m_ReportedOffset = Offset();
    m_ReportedMaxOffset = MaxOffset();
    onValueChanged(NormalizedPosition());
}

}  // namespace lumi
