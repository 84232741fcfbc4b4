/*
 * Passes requests for ads on to `AdsWrapper` and drops them while it has no instance.
 * Interstitials and showing the banner also need `CheckCanShowAds`; hiding the banner and rewarded
 * videos do not. Delayed steps run as routines on this object.
 */
#include "economy/purchase/PurchaseManager.h"
#include "frame/game/GameManager.h"
#include "frame/timer/Timer.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

using DelayToInvoke::DelayToInvokeDo;

constexpr float kRewardDelay = 0.5f;

}  // namespace

bool GameManager::CheckCanShowAds() const {
    // The purchase history decides: buyers and pass owners see fewer ads.
    return AdsWrapper::Instance() && PurchaseManager::Instance().CheckCanShowAds();
}

void GameManager::ShowInterstitial(AdPlacement::Interstitital placement, Action closeAction) {
    if (CheckCanShowAds()) AdsWrapper::Instance()->ShowInter(NameOf(placement), std::move(closeAction));
}

void GameManager::ShowDelayInterstitial(float duration, std::string_view placement) {
    if (!CheckCanShowAds()) return;
    // The name is copied into a string because the text behind the view may be gone when the delay
    // ends.
    const auto show = [name = std::string(placement)] { AdsWrapper::Instance()->ShowInter(name, {}); };
    StartRoutine(DelayToInvokeDo({this, show}, duration));
}

void GameManager::ShowBanner(bool state) {
    // Hiding skips the permission check, so a banner that is already up can still be taken down
    // once ads are no longer allowed.
    if (AdsWrapper::Instance() && (!state || CheckCanShowAds())) AdsWrapper::Instance()->ShowBanner(state);
}

void GameManager::ShowVideo(Action pay, Action show, std::string_view placement) {
    if (!AdsWrapper::Instance()) return;
    auto onReward = [this, pay = std::move(pay), show = std::move(show)](bool earned) {
        if (!earned) return;
        pay();
        StartRoutine(DelayToInvokeDo(show, kRewardDelay));
    };
    AdsWrapper::Instance()->ShowVideo({this, std::move(onReward)}, {}, placement);
}

}  // namespace lumi
