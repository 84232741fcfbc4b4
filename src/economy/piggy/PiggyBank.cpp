/*
 * Runs the piggy bank from saving coins to paying them out. `AddPiggyBankCoins` stores the new
 * balance at once, while `m_ShowCoinsValue` trails behind and catches up as each flying coin
 * lands. A tap, or a loaded video that was being waited for, plays the rewarded video. Once it is
 * earned the money is credited and the balance cleared straight away; the jump and the coin flight
 * that follow are display, and `m_IsBreaking` blocks a second break until they end.
 */
#include "economy/piggy/PiggyBank.h"

#include "crossword/widgets/CoinFlight.h"
#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

constexpr int kFull = PlayerDataModule::COINS_FULL;
constexpr float kBreakTime = 0.5f;
/// After a granted reward, so that the coins fly once the video has gone.
constexpr float kRewardDelay = 0.5f;

int Balance() {
    return PlayerDataModule::Instance().PiggyBankCoins();
}

}  // namespace

void PiggyBank::OnEnable() {
    Listen(EventName::ADS_VIDEO_LOAD_READY, this, &PiggyBank::AutoPlayPiggyBankAd);
}

void PiggyBank::OnDisable() {
    StopListening(EventName::ADS_VIDEO_LOAD_READY, this, &PiggyBank::AutoPlayPiggyBankAd);
}

void PiggyBank::Start() {
    m_PiggyBankBtn->AddListener({this, &PiggyBank::OnClickPiggyBank});
    UpdateCoinsNum(-1);
    UpdateActive();
}

void PiggyBank::UpdateCoinsNum(int num) {
    if (num == -1) num = Balance();
    // At the cap the label, the glow and the tint change together; below it the label reads like
    // "+40".
    m_PiggyBankText->SetText(num >= kFull ? "FULL" : "+" + std::to_string(num));
    m_LightObj->SetActive(num >= kFull);
    m_PiggyBankImage->SetColor(num >= kFull ? m_LightMat : kWhite);
}

void PiggyBank::UpdateActive() {
    SetActive(Balance() > 0);
}

void PiggyBank::AddPiggyBankCoins(int coinsNum) {
    // Taken before the balance grows, so that the label counts up from the old value. With 40
    // stored and 10 added in three coins, under a higher cap, the stored value is 50 at once while
    // the label goes 43, 47, 50.
    m_ShowCoinsValue = Balance();
    // The sum is cut at the cap, and a full bank is left untouched.
    if (Balance() < kFull) PlayerDataModule::Instance().SetPiggyBankCoins(std::min(Balance() + coinsNum, kFull));
    UpdateActive();
}

void PiggyBank::ShowAddCoinsNum(const NodeRef& coinObj, float addNum) {
    if (addNum <= 0) return UpdateCoinsNum(-1);
    // This tests the shown value, not the stored one. The stored balance may already be full while
    // coins are still in the air, and those that filled it should land, not bounce.
    if (m_ShowCoinsValue >= kFull) return BounceOff(*coinObj);

    LandFlyer(*coinObj);
    m_PiggyAni->SetTrigger("PlayLight");
    m_PiggyParticle->Play();
    // Kept as a float, since a coin's share may be a fraction; rounding the sum itself would let
    // the label drift from the balance.
    m_ShowCoinsValue = std::min<float>(m_ShowCoinsValue + addNum, kFull);
    UpdateCoinsNum(RoundToInt(m_ShowCoinsValue));
}

void PiggyBank::BounceOff(Node& coin) {
    PlaySound("CollectFail");
    // The jump uses anchored coordinates, which are measured from the new parent, so this must
    // come first.
    coin.SetParent(*m_CoinParent);
    Sequence(coin)
        .Append(JumpTo(coin, Space::Anchored, {200, -100}, 100, 1, 0.3f))
        .Append(FadeTo(Ref(coin.GetGraphic()), 0, 0.5f))
        .OnComplete({&coin, &Node::Destroy});
}

void PiggyBank::OnClickPiggyBank() {
    if (Balance() <= 0 || m_IsBreaking) return;
    if (AdsWrapper::Instance()->IsRewardAdReady()) {
        PlayVideo();
    } else {
        ShowToast("Oops! The short video is not ready!");
    }
}

void PiggyBank::AutoPlayPiggyBankAd() {
    // The visibility test comes first, so a hidden bank does not use up the request. The exchange
    // then clears it, so one request plays one video.
    if (GetNode().ActiveInHierarchy() && std::exchange(m_IsLoadingAd, false)) PlayVideo();
}

void PiggyBank::PlayVideo() {
    // Cleared for a tap as well; otherwise the next video to load would start by itself.
    m_IsLoadingAd = false;
    AdsWrapper::Instance()->ShowVideo({this, &PiggyBank::OnVideoReward}, {}, NameOf(AdPlacement::Reward::Piggy_Bank));
}

void PiggyBank::OnVideoReward(bool earned) {
    // The coins are the player's from the moment the video grants them; breaking the bank only shows it.
    if (!earned || std::exchange(m_IsBreaking, true)) return;
    // Read before the balance is cleared below, as `PayOut` still needs the amount after the
    // animation.
    m_BrokenCoins = Balance();
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.UpdateMoney(m_BrokenCoins, ResourceType::Reward, false, AnalyticCoinCart::PiggyBank);
    player.SetPiggyBankCoins(0);
    player.UpdateTaskPair(TaskType::DailyTaskPiggyBank, 1);
    m_PiggyBankBtn->ControllerBtnEnable(false);
    DelayedCall(kRewardDelay, {this, &PiggyBank::AddCoins});
}

void PiggyBank::AddCoins() {
    // `m_EndPosition` is a child of the bank and moves along with it, so its world position is
    // read once, before the jump begins.
    Sequence(this)
        .Append(JumpTo(m_Rect, Space::World, m_EndPosition->Position(), 1.1f, 1, kBreakTime))
        .Join(ScaleTo(m_Rect, 1.2f, kBreakTime))
        .OnComplete({this, &PiggyBank::PayOut});
}

void PiggyBank::PayOut() {
    // Sent before the bank returns to its resting place, because the coins start from where it
    // broke open.
    Raise(EventName::UI_EVENT_COIN_ANIMATION,
          AddCoinInfo{m_Rect->Position(), m_BrokenCoins, NameOf(AnalyticCoinCart::PiggyBank), ResourceType::Reward,
                      false});
    // The stored balance is read again: usually it is 0 and the bank hides, but coins saved during
    // the break keep it visible.
    UpdateCoinsNum(-1);
    UpdateActive();
    m_Rect->SetAnchoredPosition(kRestPosition);
    m_Rect->SetLocalScale(kRestScale);
    m_PiggyBankBtn->ControllerBtnEnable(true);
    m_IsBreaking = false;
}

}  // namespace lumi
