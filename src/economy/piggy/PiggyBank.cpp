#include "economy/piggy/PiggyBank.h"

#include "crossword/widgets/CoinFlight.h"
#include "data/player/PlayerDataModule.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

constexpr int kFull = PlayerDataModule::COINS_FULL;
constexpr float kBreakTime = 0.5f;

int Balance() {
    return PlayerDataModule::Instance().PiggyBankCoins();
}

}  // namespace

void PiggyBank::Start() {
    m_PiggyBankBtn->AddListener({this, &PiggyBank::OnClickPiggyBank});
    UpdateCoinsNum(-1);
    UpdateActive();
}

void PiggyBank::UpdateCoinsNum(int num) {
    if (num == -1) num = Balance();
    m_PiggyBankText->SetText(num >= kFull ? "FULL" : "+" + std::to_string(num));
    m_LightObj->SetActive(num >= kFull);
}

void PiggyBank::UpdateActive() {
    SetActive(Balance() > 0);
}

void PiggyBank::AddPiggyBankCoins(int coinsNum) {
    m_ShowCoinsValue = Balance();
    if (Balance() < kFull) PlayerDataModule::Instance().SetPiggyBankCoins(std::min(Balance() + coinsNum, kFull));
    UpdateActive();
}

void PiggyBank::ShowAddCoinsNum(const NodeRef& coinObj, float addNum) {
    if (addNum <= 0) return UpdateCoinsNum(-1);
    if (m_ShowCoinsValue >= kFull) return BounceOff(*coinObj);

    LandFlyer(*coinObj);
    m_PiggyAni->SetTrigger("PlayLight");
    m_PiggyParticle->Play();
    m_ShowCoinsValue = std::min<float>(m_ShowCoinsValue + addNum, kFull);
    UpdateCoinsNum(RoundToInt(m_ShowCoinsValue));
}

void PiggyBank::BounceOff(Node& coin) {
    PlaySound("CollectFail");
    coin.SetParent(*m_CoinParent);
    Sequence(coin)
        .Append(JumpTo(coin, Space::Anchored, {200, -100}, 100, 1, 0.3f))
        .Append(FadeTo(Ref(coin.GetGraphic()), 0, 0.5f))
        .OnComplete({&coin, &Node::Destroy});
}

void PiggyBank::OnClickPiggyBank() {
    if (Balance() <= 0) return;
    if (AdsWrapper::Instance()->IsRewardAdReady()) {
        GameManager::Instance()->ShowVideo({this, &PiggyBank::AddCoins}, NameOf(AdPlacement::Reward::Piggy_Bank));
    } else {
        ShowToast("Oops! The short video is not ready!");
    }
}

void PiggyBank::AddCoins() {
    PlayerDataModule::Instance().UpdateTaskPair(TaskType::DailyTaskPiggyBank, 1);
    m_PiggyBankBtn->ControllerBtnEnable(false);
    Sequence(this)
        .Append(JumpTo(m_Rect, Space::World, m_EndPosition->Position(), 1.1f, 1, kBreakTime))
        .Join(ScaleTo(m_Rect, 1.2f, kBreakTime))
        .OnComplete({this, &PiggyBank::PayOut});
}

void PiggyBank::PayOut() {
    Raise(EventName::UI_EVENT_COIN_ANIMATION,
          AddCoinInfo{m_Rect->Position(), Balance(), NameOf(AnalyticCoinCart::PiggyBank)});
    PlayerDataModule::Instance().SetPiggyBankCoins(0);
    UpdateCoinsNum(-1);
    UpdateActive();
    m_Rect->SetAnchoredPosition(kRestPosition);
    m_Rect->SetLocalScale(kRestScale);
    m_PiggyBankBtn->ControllerBtnEnable(true);
}

}  // namespace lumi
