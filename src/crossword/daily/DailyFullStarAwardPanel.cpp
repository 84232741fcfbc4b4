#include "crossword/daily/DailyFullStarAwardPanel.h"

#include "data/records/Currency.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

void DailyFullStarAwardPanel::Start() {
    ReceiveBtn->AddListener({this, &DailyFullStarAwardPanel::ReceiveClick});
    coinReward->SetText("+ " + std::to_string(kCoins));
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Daily_FullStar_Reward);
}

void DailyFullStarAwardPanel::OnResiterCallback(const std::vector<Action>& Callbacks) {
    if (!Callbacks.empty()) CloseCallBack = Callbacks.front();
}

void DailyFullStarAwardPanel::OnCloseOver() {
    // Offered: taken or not, it is owed no more.
    PlayerPrefsUtil::DeleteKey(GameDefine::OwedFullStarAward);
    CloseCallBack();
}

void DailyFullStarAwardPanel::ReceiveClick() {
    // The button's own block ends before the dialog has closed; a second tap then must not pay again.
    if (std::exchange(m_Received, true)) return;
    ReceiveBtn->ControllerBtnEnable(false);
    Raise(EventName::UI_EVENT_COIN_ANIMATION,
          AddCoinInfo{CoinIcon->Position(), kCoins, NameOf(AnalyticCoinCart::ChallengeCompleteReward)});
    PlayerPrefsUtil::DeleteKey(GameDefine::OwedFullStarAward);
    DelayedCall(0.2f, {this, &DailyFullStarAwardPanel::DelayClose});
}

void DailyFullStarAwardPanel::DelayClose() {
    UIManager::Instance().CloseUI(kPath);
}

}  // namespace lumi
