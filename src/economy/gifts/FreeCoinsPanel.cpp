/*
 * Runs the dialog that trades a video for coins and leads to the offerwall. WatchAdClick hands two
 * free functions to the video: PayForVideo stores the coins, then ShowVideoCoins animates them.
 * Both look the dialog up by its path instead of holding a pointer to it, since it may have closed
 * in the meantime.
 */
#include "economy/gifts/FreeCoinsPanel.h"

#include "data/player/PlayerDataModule.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "services/offerwall/TapjoyOfferwall.h"

namespace lumi {
namespace {

// The label, the payment and the animation all take their amount from here, so a change to it
// belongs in this one place.
int VideoCoins() {
    return FirebaseRemoteConfig::Instance().IsRevampTheEconomy() ? 25 : 30;
}

void Send(AnalyticsEvents event) {
    AnalyticsManager::Instance().SendEvent(event);
}

/// Stores the video's coins in the frame it ends; `ShowVideoCoins` flies them once it has gone.
void PayForVideo() {
    // Coins and task progress are given only while the dialog can be found; otherwise just the
    // error event is sent.
    if (!UIManager::Instance().GetUI(FreeCoinsPanel::kPath))
        return Send(AnalyticsEvents::Click_FreeCoins_WatchAd_Error);
    Send(AnalyticsEvents::Click_FreeCoins_WatchAd_Success);
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.UpdateMoney(VideoCoins(), ResourceType::Reward, false, "");
    player.UpdateTaskPair(TaskType::DailyTaskAdReward, 1);
}

void ShowVideoCoins() {
    const UIBase* dialog = UIManager::Instance().GetUI(FreeCoinsPanel::kPath);
    // Without the dialog there is no position to fly the coins from, so the money display is only
    // told to refresh.
    if (!dialog) return Raise(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    Raise(EventName::UI_EVENT_COIN_ANIMATION,
          AddCoinInfo{dialog->m_Content->Position(), VideoCoins(), "", ResourceType::Reward, false});
}

}  // namespace

void FreeCoinsPanel::Start() {
    CloseButton->AddListener({this, &FreeCoinsPanel::CloseClick});
    WatchButton->AddListener({this, &FreeCoinsPanel::WatchAdClick});
    OffersButton->AddListener({this, &FreeCoinsPanel::OfferWallClick});
    CoinText->SetText("+" + std::to_string(VideoCoins()));
    Send(AnalyticsEvents::Show_FreeCoins);
}

void FreeCoinsPanel::OnDestroy() {
    // The refresh of the ad is raised only in the game scene, and not while the engine shuts down.
    if (!Engine::IsEnding() && ActiveSceneName() == "CrossGame") Raise(EventName::UI_EVENT_REFRESH_AD);
}

void FreeCoinsPanel::WatchAdClick() {
    if (AdsWrapper::Instance()->IsRewardAdReady()) {
        GameManager::Instance()->ShowVideo(Action::Unowned(PayForVideo), Action::Unowned(ShowVideoCoins),
                                           NameOf(AdPlacement::Reward::IAP_Store));
    } else {
        Send(AnalyticsEvents::Click_FreeCoins_WatchAd_Error);
        ShowToast("Oops! The short video is not ready!");
    }
}

void FreeCoinsPanel::OfferWallClick() {
    TapjoyOfferwall& offerwall = TapjoyOfferwall::Instance();
    // Only 2 and 3 are treated as failures, each with its own message; every other value goes on
    // to ShowOfferwall.
    switch (offerwall.IsOfferwallReady()) {
        case 2:
            return ShowToast("Connect to placement failed.");
        case 3:
            return ShowToast("Connect to server failed.");
        default:
            return offerwall.ShowOfferwall();
    }
}

void FreeCoinsPanel::CloseClick() {
    Send(AnalyticsEvents::Click_FreeCoins_Close);
    CloseSelf();
}

}  // namespace lumi
