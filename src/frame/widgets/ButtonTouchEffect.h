#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace lumi {

struct EventInfo;

/// The feel of the game's buttons: a squeeze and a bounce, a sound, a short block against double taps, and the global
/// button lock.
class ButtonTouchEffect : public Component, public PressHandler {
public:
    /// Adds one more click handler. The sound ("click" when empty) and the delay hold for all handlers.
    void AddListener(Action callback, bool isDelayClick = false, std::string audioName = {});
    void ControllerBtnEnable(bool state);
    Button& GetButton() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnLockChanged(const EventInfo& info);
    Routine ClickRoutine(Action callback);

    Vector2 m_LocalScale{1};
    bool IsCanTouch = true;
    bool IsDelayClick = false;
    std::string AudioName;
    Tween m_Squeeze;
};

}  // namespace lumi
