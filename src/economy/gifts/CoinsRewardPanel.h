#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Text;

/// Shows coins earned on the offerwall, and pays them when they are claimed. Its parameters are the amount and
/// optionally a title. The offerwall has given the coins up already, so they are on record from the moment they show.
class CoinsRewardPanel : public UIBase {
public:
    /// Pays what is still on record: as the dialog goes, and at the start of a run in case the last one ended first.
    static void PayUnclaimed();

    Ref<Text> m_TitleText;
    Ref<Text> m_NumText;
    Ref<Node> m_CoinRect;
    Ref<ButtonTouchEffect> m_ClaimBtn;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnShow(const Params& params) override;

private:
    void OnClickClaimBtn();
};

/// Pays the offer coins that a run ended on before they were claimed; it lives in the loading scene.
class UnclaimedCoinsCheck : public Component {
protected:
    void Start() override { CoinsRewardPanel::PayUnclaimed(); }
};

}  // namespace lumi
