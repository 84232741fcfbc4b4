#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace lumi {

/// A window on a larger content node, which is dragged, flicked or wheeled along one axis.
class ScrollView : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    /// Whether the content can be pulled past its ends, to spring back.
    enum class Movement { Elastic, Clamped };
    static constexpr float kDefaultDecelerationRate = 0.135f;

    explicit ScrollView(Axis axis = kVertical, Movement movement = Movement::Elastic)
        : m_Axis(axis), m_Movement(movement) {}

    /// For the view: makes the node clip and take touches, and adds the child "Content", which hangs from the top
    /// (or left) edge and is as wide (or high) as the node.
    Node& CreateContent();
    Node& Content() const { return *m_Content; }
    Axis GetAxis() const { return m_Axis; }

    /// How far the content is scrolled from its top (or left) end, and how far it can be.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    /// 0 at the top (or left) end and 1 at the other.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Of the content, in units a second.
    Vector2 Velocity() const { return Forward() * m_Speed; }
    void StopMovement();
    /// The share of its speed that a flick keeps after a second.
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// With the normalised position, before each frame in which the content moved or changed size, by whatever means.
    Signal<float> onValueChanged;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    /// The way the content moves as the offset grows.
    Vector2 Forward() const { return m_Axis == kVertical ? Vector2(0, 1) : Vector2(-1, 0); }
    float PointerOffset(const PointerEvent& event) const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }
    void Glide(float seconds);
    void SettleContentSize();

    Ref<Node> m_Content;
    Axis m_Axis;
    Movement m_Movement;
    float m_DecelerationRate = kDefaultDecelerationRate;
    float m_Speed = 0;
    float m_WheelDistance = 0;
    bool m_Dragging = false;
    float m_Grip = 0;
    float m_ReportedOffset = 0;
    float m_ReportedMaxOffset = 0;
};

}  // namespace lumi
