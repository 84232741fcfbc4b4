#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Text;

/// Announces a new season of the word pass, and shrinks into the pass's badge as it closes.
class WordPassStartPanel : public UIBase {
public:
    Ref<Node> m_TargetRect;
    Ref<Text> m_SeasonText;
    Ref<ButtonTouchEffect> m_ConfirmBtn;

protected:
    void Start() override;
    void OnShow(const Params& params) override;
    void OnClose(const Sequence& sequence) override;
    void OnCloseOver() override;
};

void BuildWordPassStartPanel(Node& root);

}  // namespace lumi
