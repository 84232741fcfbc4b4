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
    void Start() override;
    void OnClose(const Sequence& sequence) override;
    void OnCloseOver() override;
    virtual void OnClickCloseBtn() { CloseSelf(); }
};

}  // namespace lumi
