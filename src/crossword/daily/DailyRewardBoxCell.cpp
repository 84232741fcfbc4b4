#include "crossword/daily/DailyRewardBoxCell.h"

#include <fmt/core.h>

#include "crossword/widgets/PropButton.h"
#include "data/player/PlayerDataModule.h"
#include "data/records/Currency.h"
#include "data/records/GameReward.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameManager.h"
#include "frame/game/GameSceneManager.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

GameRewardType RewardOf(RewardCardType type) {
    switch (type) {
        case RewardCardType::RandomProp:
            return GameRewardType::Hint;
        case RewardCardType::CustomProp:
            return GameRewardType::Bullseye;
        case RewardCardType::RocketProp:
            return GameRewardType::Rocket;
        case RewardCardType::Money:
            break;
    }
    return GameRewardType::Coin;
}

/// Every card pays here, coins and props alike; with `refresh` the counters show it at once, otherwise the flight
/// that the card starts shows it.
void Pay(const RewardCardData& card, bool refresh) {
    const GameRewardInfo reward{RewardOf(card.Type), static_cast<int>(card.Num)};
    PlayerDataModule::Instance().GrantReward(reward, AnalyticPropCart::ChallengeCard, refresh);
}

std::string_view PropTagOf(RewardCardType type) {
    return type == RewardCardType::RocketProp   ? GameDefine::RocketPropTag
           : type == RewardCardType::CustomProp ? GameDefine::CustomPropTag
                                                : GameDefine::RandomPropTag;
}

/// The granted props fly into their button, when the daily board shows one.
void PlayAddPropAni(std::string_view propTag, int count, Vector2 startPos) {
    if (GameSceneManager::Instance().GetCurrentSceneName() != "DailyGame") return;
    Node* node = FindWithTag(propTag);
    PropButton* button = node ? node->Get<PropButton>() : nullptr;
    if (button && node->ActiveInHierarchy()) button->StartAddAnimation(startPos, count, {}, true);
}

}  // namespace

void DailyRewardBoxCell::Start() {
    m_CanvasGroup->SetAlpha(0);
    GetNode().SetLocalScale(1);
    ControllerBtnEnable(false);
    LoadAd->SetActive(false);
    NoLoadAd->SetActive(true);
    WatchAds->SetActive(false);
    // Neither face shows before the card is filled.
    ZMContent->SetActive(false);
    ZMSecret->SetActive(false);
    BMBtn->onClick.Add({this, &DailyRewardBoxCell::OnClickCard});
    WatchAdsBtn->onClick.Add({this, &DailyRewardBoxCell::OnClickCard});
    Listen(EventName::ADS_VIDEO_LOAD_READY, this, &DailyRewardBoxCell::AutoPlayAds);
}

void DailyRewardBoxCell::ControllerBtnEnable(bool State) {
    if (IsShow) return;
    BMBtn->SetEnabled(State);
    WatchAdsBtn->SetEnabled(State);
}

void DailyRewardBoxCell::ShowZMAni(const RewardCardData& Data, bool paid) {
    RewardData = Data;
    IsShow = paid;
    const Ref<Node> card = GetNode();
    m_Turn.Kill();
    m_Turn = Sequence(this)
                 .Insert(0, ScaleTo(card, 1.0f, 0.3f))
                 .Insert(0, FadeTo(m_CanvasGroup, 1, 0.3f))
                 .InsertCallback(0.15f, {this, [this, Data] { Refresh(Data); }})
                 .Insert(1.8f, FlipTo(card, 90, 0.3f).SetEase(Ease::Linear))
                 .InsertCallback(2.05f, {this, [this] { RefreshZM(IsShow, IsShow); }})
                 .Insert(2.1f, FlipTo(card, 0, 0.3f).SetEase(Ease::Linear));
}

void DailyRewardBoxCell::Refresh(const RewardCardData& Data) {
    switch (Data.Type) {
        case RewardCardType::RocketProp:
            IconImage->SetSprite(RocketHintSprite);
            break;
        case RewardCardType::RandomProp:
            IconImage->SetSprite(RandomHintSprite);
            break;
        case RewardCardType::CustomProp:
            IconImage->SetSprite(CustomHintSprite);
            break;
        case RewardCardType::Money:
            IconImage->SetSprite(MoneySprite);
            break;
    }
    NumText->SetText(fmt::format("+{}", static_cast<int>(Data.Num)));
    NumText->SetActive(true);
    IconImage->SetActive(true);
    // Coins are drawn as a heap, which needs less room than a single prop.
    IconImage->GetNode().SetLocalScale(Data.Type == RewardCardType::Money ? 0.85f : 1.0f);
    RefreshZM(true, Data.IsShow);
}

void DailyRewardBoxCell::RefreshZM(bool State, bool IsContent) {
    ZMPanel->SetActive(State);
    BMPanel->SetActive(!State);
    if (!State) return;
    ZMContent->SetActive(IsContent);
    ZMSecret->SetActive(!IsContent);
}

void DailyRewardBoxCell::OnClickCard() {
    if (IsShow) return;
    if (AdsWrapper::Instance() && AdsWrapper::Instance()->IsRewardAdReady()) {
        IsLoadingAd = false;
        return ShowVideo();
    }
    Raise(EventName::DAILY_REWARD_BOX_CARD_BTN_STATE, false);
    if (!IsLoadingAd) {
        NoLoadAd->SetActive(false);
        LoadAd->SetActive(true);
    }
    IsLoadingAd = true;
}

void DailyRewardBoxCell::AutoPlayAds() {
    if (!GetNode().ActiveInHierarchy()) return;
    Raise(EventName::DAILY_REWARD_BOX_CARD_BTN_STATE, true);
    if (!IsLoadingAd) return;
    IsLoadingAd = false;
    LoadAd->SetActive(false);
    NoLoadAd->SetActive(true);
    ShowVideo();
}

void DailyRewardBoxCell::ShowVideo() {
    // The video pays in the frame it is watched to its end, even after the panel has closed, when the reward is paid
    // without the card; the card turns once the video has gone.
    const Ref<DailyRewardBoxCell> self = this;
    const RewardCardData data = RewardData;
    const auto pay = [self, data] {
        if (!self) return Pay(data, true);
        self->PayOnce();
    };
    const auto show = [self] {
        if (self) self->TurnOver();
    };
    GameManager::Instance()->ShowVideo(Action::Unowned(pay), Action::Unowned(show),
                                       NameOf(AdPlacement::Reward::Daily_Puzzle_Box));
}

bool DailyRewardBoxCell::PayOnce() {
    // Two videos may end for one card; only the first pays.
    if (IsShow) return false;
    IsShow = true;
    // Paid at once, so that a panel closed during the turn takes nothing away; the turn only shows it. A card that no
    // longer shows pays all the same.
    const bool shows = GetNode().ActiveInHierarchy();
    if (shows) Raise(EventName::DAILY_REWARD_BOX_CLICK_CARD);
    Pay(RewardData, !shows);
    m_IsTurnDue = shows;
    return shows;
}

void DailyRewardBoxCell::TurnOver() {
    if (!std::exchange(m_IsTurnDue, false)) return;
    // A panel that has closed since shows nothing; the counter shows the coins at once.
    if (!GetNode().ActiveInHierarchy()) return Raise(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    NoLoadAd->SetActive(true);
    LoadAd->SetActive(false);
    WatchAds->SetActive(false);

    const RewardCardData data = RewardData;
    const Vector2 from = IconImage->GetNode().Position();
    const Ref<Node> card = GetNode();
    m_Turn.Kill();
    m_Turn =
        Sequence(this)
            .Append(FlipTo(card, 90, 0.2f).SetEase(Ease::Linear))
            .AppendCallback(
                {this,
                 [this, data, from] {
                     RefreshZM(true, true);
                     if (data.Type == RewardCardType::Money) {
                         AddCoinInfo coins{from, static_cast<int>(data.Num), NameOf(AnalyticCoinCart::ChallengeCard)};
                         coins.addCoin = false;
                         Raise(EventName::UI_EVENT_COIN_ANIMATION, coins);
                     } else {
                         PlayAddPropAni(PropTagOf(data.Type), static_cast<int>(data.Num), from);
                     }
                 }})
            .Append(FlipTo(card, 0, 0.2f).SetEase(Ease::Linear));
}

}  // namespace lumi
