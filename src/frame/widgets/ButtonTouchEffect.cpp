/*
 * Ties a button's click handlers to a sound, an optional delay and a block on further clicks, and
 * its presses to a scale tween. A click passes through the handler added in `AddListener` into
 * `ClickRoutine`, while the lock event sets `IsCanTouch`, which both the routine and the press
 * methods consult.
 */
#include "frame/widgets/ButtonTouchEffect.h"

#include "engine/motion/Tweens.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"

namespace lumi {
namespace {

constexpr float kClickDelay = 0.18f;
constexpr float kBlockTime = 0.3f;

}  // namespace

void ButtonTouchEffect::Awake() {
    // A button that is first shown in the middle of growing in must not keep that as its size.
    if (GetNode().LocalScale().x > 0) m_LocalScale = GetNode().LocalScale();
    Listen(EventName::GAME_PLAY_CAN_CLICK_BUTTON, this, &ButtonTouchEffect::OnLockChanged);
}

void ButtonTouchEffect::OnEnable() {
    GetButton().SetEnabled(true);
}

void ButtonTouchEffect::AddListener(Action callback, bool isDelayClick, std::string audioName) {
    AudioName = std::move(audioName);
    IsDelayClick = isDelayClick;
    // Each added handler plays the sound and starts a routine of its own. Sound and delay are read
    // from the fields at the click, so the latest call decides them for earlier handlers too.
    GetButton().onClick.Add({this, [this, callback = std::move(callback)] {
                                 PlaySound(AudioName.empty() ? "click" : AudioName);
                                 StartRoutine(ClickRoutine(callback));
                             }});
}

void ButtonTouchEffect::OnLockChanged(const EventInfo& info) {
    ControllerBtnEnable(info.Value.As<bool>());
}

void ButtonTouchEffect::ControllerBtnEnable(bool state) {
    IsCanTouch = state;
    GetButton().SetEnabled(state);
}

Button& ButtonTouchEffect::GetButton() const {
    return GetNode().GetOrAdd<Button>();
}

void ButtonTouchEffect::OnPointerDown(const PointerEvent&) {
    m_Squeeze.Kill();
    // With the tween killed halfway, a locked button would otherwise keep a partly squeezed size.
    if (!IsCanTouch) return GetNode().SetLocalScale(m_LocalScale);
    // The target is taken from the resting scale, not the current one, so quick presses do not
    // shrink the button further and further.
    m_Squeeze = ScaleTo(this, m_LocalScale * 0.96f, 0.2f);
}

void ButtonTouchEffect::OnPointerUp(const PointerEvent&) {
    m_Squeeze.Kill();
    if (!IsCanTouch) return GetNode().SetLocalScale(m_LocalScale);
    m_Squeeze =
        Sequence(this).Append(ScaleTo(this, m_LocalScale * 1.1f, 0.13f)).Append(ScaleTo(this, m_LocalScale, 0.12f));
}

Routine ButtonTouchEffect::ClickRoutine(Action callback) {
    GetButton().SetEnabled(false);
    if (IsDelayClick) co_await Seconds(kClickDelay);
    callback();
    co_await Seconds(kBlockTime);
    // The lock may have come during the waits, and then the button has to stay disabled. With a
    // delayed click the block lasts 0.18 + 0.3 = 0.48 seconds.
    if (IsCanTouch) GetButton().SetEnabled(true);
}

}  // namespace lumi
