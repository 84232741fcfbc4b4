/*
 * Keeps an on/off state in step with its pictures, its handler and, in the sliding version, the
 * handle's position. A click reaches the virtual `SwitchState`, so the same subscription serves
 * both classes.
 */
#include "frame/widgets/SwitchButton.h"

#include "engine/core/Time.h"
#include "frame/audio/AudioModule.h"

namespace lumi {

void SwitchButton::Start() {
    m_Btn->onClick.Add({this, &SwitchButton::SwitchState});
    UpdateState();
}

void SwitchButton::AddListener(bool on, Callback<void(bool)> handler) {
    isOn = on;
    clickAction = std::move(handler);
    UpdateState();
}

void SwitchButton::SwitchState() {
    isOn = !isOn;
    // The handler already sees the new value in `IsOn`, but the pictures change only after it
    // returns.
    clickAction(isOn);
    UpdateState();
    PlaySound("click");
}

void SwitchButton::UpdateState() {
    SetBGSprite();
    m_Image->SetSprite(isOn ? m_SpriteOn : m_SpriteOff);
    m_Image->SetNativeSize();
}

void SwitchButton::SetBGSprite() {
    if (m_Backgroud) m_Backgroud->SetSprite(isOn ? m_BgOn : m_BgOff);
}

void SwitchAniButton::Start() {
    SwitchButton::Start();
    Settle();
}

void SwitchAniButton::OnDisable() {
    if (!m_IsPlaying || IsDoomed()) return;
    StopAllRoutines();
    Settle();
}

void SwitchAniButton::AddListener(bool on, Callback<void(bool)> handler) {
    SwitchButton::AddListener(on, std::move(handler));
    // A slide still under way would go on moving the handle after it has been settled.
    StopAllRoutines();
    Settle();
}

void SwitchAniButton::SwitchState() {
    if (m_IsPlaying) return;
    SwitchButton::SwitchState();
    // If the routine is not running, the handle is put in place at once.
    if (!StartRoutine(Slide()).IsRunning()) Settle();
}

bool SwitchAniButton::ChangeState(bool on) {
    // During a slide the request is ignored, so the result can differ from `on`.
    if (on != IsOn()) SwitchState();
    return IsOn();
}

void SwitchAniButton::SetOnOffMarkActive(bool on, bool off) {
    if (m_OnMark) m_OnMark->SetActive(on);
    if (m_OffMark) m_OffMark->SetActive(off);
}

void SwitchAniButton::Settle() {
    m_Handler->SetAnchoredPosition(HandleTarget());
    SetOnOffMarkActive(IsOn(), !IsOn());
    m_IsPlaying = false;
}

Routine SwitchAniButton::Slide() {
    m_IsPlaying = true;
    SetOnOffMarkActive(false, false);
    for (float elapsed = 0; elapsed < m_MoveTime;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        // The state has already flipped, so the negated target is the side the handle comes from.
        // Going on with the defaults, it passes from -50 through 0 at 0.1 seconds to 50.
        m_Handler->SetAnchoredPosition(Lerp(-HandleTarget(), HandleTarget(), elapsed / m_MoveTime));
    }
    Settle();
}

}  // namespace lumi
