#pragma once

#include "engine/scene/Placed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace lumi {

/// An on/off button that shows its state by its pictures. Its node also has a `Button`.
class SwitchButton : public Component {
public:
    /// Shows the state without calling the handler, which hears of each later change.
    virtual void AddListener(bool on, Callback<void(bool)> handler);
    virtual void SwitchState();
    virtual void UpdateState();
    void SetBGSprite();

    bool IsOn() const { return isOn; }
    bool ButtonEnabled() const { return m_Btn->Enabled(); }
    void SetButtonEnabled(bool enabled) { m_Btn->SetEnabled(enabled); }

    Ref<Image> m_Image;
    Sprite m_SpriteOn;
    Sprite m_SpriteOff;
    /// Optional.
    Ref<Image> m_Backgroud;
    Sprite m_BgOn;
    Sprite m_BgOff;

protected:
    void Awake() override { m_Btn = GetNode().Get<Button>(); }
    void Start() override;

private:
    Ref<Button> m_Btn;
    bool isOn = false;
    Callback<void(bool)> clickAction;
};

/// A switch whose handle slides from side to side. It ignores taps while the handle moves.
class SwitchAniButton : public SwitchButton {
public:
    void AddListener(bool on, Callback<void(bool)> handler) override;
    void SwitchState() override;
    /// Switches as a tap would if the state differs, and gives the state that results.
    bool ChangeState(bool on);
    void SetOnOffMarkActive(bool on, bool off);

    Ref<Node> m_Handler;
    /// Each is optional.
    Ref<Node> m_OnMark;
    Ref<Node> m_OffMark;
    float m_MoveTime = 0.2f;
    /// Where the handle stands when on; when off it stands opposite.
    Vector2 m_HandlerOnPosX{50, 0};

protected:
    void Start() override;
    /// Hiding the switch ends its slide, which must not leave it deaf to taps.
    void OnDisable() override;

private:
    Vector2 HandleTarget() const { return IsOn() ? m_HandlerOnPosX : -m_HandlerOnPosX; }
    void Settle();
    Routine Slide();

    bool m_IsPlaying = false;
};

/// A green and grey sliding switch, 190 by 120.
Placed<SwitchAniButton> MakeSwitch(const NodeRef& parent, std::string name);

}  // namespace lumi
