/*
 * Records the offered coins in the preferences when the dialog shows, and pays them on a claim or,
 * failing that, when the dialog is destroyed. Both ways go through TakeUnclaimed.
 */
#include "economy/gifts/CoinsRewardPanel.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr auto kPlace = AnalyticCoinCart::TapjoyOfferwall;

// Reading also deletes the record, so after a claim the payment in OnDestroy finds nothing left to
// pay.
int TakeUnclaimed() {
    const int coins = PlayerPrefsUtil::GetInt(GameDefine::UnclaimedOfferCoins);
    PlayerPrefsUtil::DeleteKey(GameDefine::UnclaimedOfferCoins);
    return coins;
}

}  // namespace

void CoinsRewardPanel::PayUnclaimed() {
    if (const int coins = TakeUnclaimed(); coins > 0) {
        PlayerDataModule::Instance().UpdateMoney(coins, ResourceType::Reward, true, kPlace);
    }
}

void CoinsRewardPanel::Start() {
    m_ClaimBtn->AddListener({this, &CoinsRewardPanel::OnClickClaimBtn});
}

void CoinsRewardPanel::OnDestroy() {
    // While the engine is ending the record stays, and PayUnclaimed finds it on the next run.
    if (!Engine::IsEnding()) PayUnclaimed();
}

void CoinsRewardPanel::OnShow(const Params& params) {
    if (params.empty()) return;
    const int coins = params[0].As<int>();
    // Must come before the new amount overwrites the record: with 50 on record and 30 arriving, 50
    // are paid now and 30 are stored.
    PayUnclaimed();
    PlayerPrefsUtil::SetInt(GameDefine::UnclaimedOfferCoins, coins);
    m_NumText->SetText(fmt::format("+{} coins", coins));
    if (params.size() > 1) m_TitleText->SetText(params[1].As<std::string>());
}

void CoinsRewardPanel::OnClickClaimBtn() {
    if (const int coins = TakeUnclaimed(); coins > 0) {
        Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{m_CoinRect->Position(), coins, NameOf(kPlace)});
    }
    m_ClaimBtn->ControllerBtnEnable(false);
    CloseSelf();
}

}  // namespace lumi
