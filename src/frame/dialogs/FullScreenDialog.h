#pragma once

#include "frame/dialogs/UIBase.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {

/// A page opened from the home screen: its close button slides in and out, and the home screen comes back once it has
/// closed. An override of one of these hooks calls it too.
class FullScreenDialog : public UIBase {
public:
    Ref<ButtonTouchEffect> m_CloseBtn;

protected:
    /// How the close button comes and goes: in a moment after the start and out with the close animation, or in once
    /// the show animation is over and out before the page closes.
    enum class CloseSlide { WithAnimations, AroundAnimations };

    void Start() override;
    void OnShowOver() override;
    void OnClose(const Sequence& sequence) override;
    void OnCloseOver() override;
    virtual void OnClickCloseBtn();

    CloseSlide m_CloseSlide = CloseSlide::WithAnimations;

private:
    Vector2 m_CloseShowPos{0};
    Tween m_CloseTween;
};

}  // namespace lumi
