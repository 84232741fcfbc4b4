/*
 * Awards the points and rewards of a finished event level, then fills and closes the panel that
 * shows them. Init comes first, as it supplies the event's data; Credit then does all the awarding
 * and stores the outcome; Show only displays it and hands over to PlayAni. A click on the button
 * fades the panel out and either returns to the event list or runs the action given to Init.
 * m_PassLevel and m_CanReward, both set in Credit, steer the steps after it.
 */
#include "events/common/ActivityCompletePanel.h"

#include <fmt/core.h>

#include <utility>

#include "crossword/widgets/Iridel.h"
#include "data/net/NetModule.h"
#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/common/EventScene.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/game/GameManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdPlacement.h"

namespace lumi {
namespace {

constexpr float kWordPassBonus = 1.1f;
/// More coins than this are shown as a bag.
constexpr int kSmallCoinReward = 40;

/// What an event's rewards and ads are reported as.
struct Places {
    AnalyticPropCart cart;
    AdPlacement::Interstitital placement;
};

Places PlacesOf(ActivityType type) {
    using Ad = AdPlacement::Interstitital;
    switch (type) {
        case ActivityType::WordSearch:
            return {AnalyticPropCart::SearchCompleteReward, Ad::Search_Level_Complete};
        case ActivityType::WordLine:
            return {AnalyticPropCart::LineCompleteReward, Ad::Line_Level_Complete};
        case ActivityType::WordSwipe:
            return {AnalyticPropCart::SwipeCompleteReward, Ad::Swipe_Level_Complete};
        // Any other event type shares the crossword's cart and placement.
        default:
            return {AnalyticPropCart::CrossCompleteReward, Ad::Level_Complete};
    }
}

/// Empty for what is neither coins nor a prop.
std::string_view SuffixOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::Coin:
            return " Coins";
        case GameRewardType::Hint:
            return " Hint";
        case GameRewardType::Bullseye:
            return " Bullseyes";
        case GameRewardType::Rocket:
            return " Rockets";
        // ConfirmReward also takes an empty suffix to mean "not a consumable", so a text added
        // here for another type would turn the button's label to COLLECT.
        default:
            return {};
    }
}

}  // namespace

void ActivityCompletePanel::Awake() {
    m_NextBtn->AddListener({this, &ActivityCompletePanel::OnClickNextBtn});
    SetActive(false);
}

void ActivityCompletePanel::Init(ActivityType activityType, float lightSpeed, Action nextAction) {
    // Works on a copy, so later changes to the player's record do not alter the target or the
    // rewards shown here. If no record is found, the former copy stays.
    if (const ActivityInfo* info = PlayerDataModule::GetActivityInfo(activityType)) m_ActivityInfo = *info;
    m_LightSpeed = lightSpeed;
    m_NextAction = std::move(nextAction);
}

void ActivityCompletePanel::Credit(int count) {
    auto& player = PlayerDataModule::Instance();
    // Taken to include the level just finished, which is why Show starts the bar one lower and
    // PlayAni fills it up to this value.
    m_PassLevel = player.GetActivityPassLevel(m_ActivityInfo.m_ActivityType);
    // The bonus is rounded down: 15 points become 16.
    if (player.WordPassIsGetPass()) count = static_cast<int>(count * kWordPassBonus);
    m_Points = count;
    player.AddIntelligenceNum(count);
    // Follows the adding of the points, since the call is given no count of its own.
    NetModule::Instance().UploadScore();
    player.UpdateTaskPair(TaskType::DailyTaskEnergy, count);
    // Must be settled before ConfirmReward, which returns at once without it.
    m_CanReward = m_PassLevel >= m_ActivityInfo.m_NeedPassLevel;
    ConfirmReward();
}

void ActivityCompletePanel::Show(LightList lightList) {
    // Hands the points over once; a second Show without a new Credit would start from 0.
    m_Iridel->Init(std::exchange(m_Points, 0));
    ShowProgress(m_PassLevel - 1);
    // The maximum goes first because SetValue clamps to it: with a maximum of 1, a value of 3
    // would be cut to 1.
    m_Slider->SetMaxValue(m_ActivityInfo.m_NeedPassLevel);
    m_Slider->SetValue(m_PassLevel - 1);
    ShowRewardPicture();
    m_NextText->SetText(m_CanReward && m_HasConsumables ? "COLLECT" : "CONTINUE");
    // The box stays and travels when the bar that it stands on fades.
    if (m_CanReward) m_RewardRect->SetParent(GetNode());
    PlayAni(std::move(lightList));
}

void ActivityCompletePanel::ShowProgress(int passed) {
    m_ProgressText->SetText(fmt::format("{}/{}", passed, m_ActivityInfo.m_NeedPassLevel));
}

void ActivityCompletePanel::ConfirmReward() {
    if (!m_CanReward) return;
    auto& player = PlayerDataModule::Instance();
    player.ConfirmActivityComplete(m_ActivityInfo.m_ActivityType);
    for (const GameRewardInfo& reward : m_ActivityInfo.m_RewardList) {
        const bool flies = reward.m_RewardType == GameRewardType::Coin;
        // Coins are summed for the animation that ShowRewardAni raises on the click, and are
        // granted with a different last argument from the other rewards.
        if (flies) m_RewardCoinsNum += reward.m_Count;
        m_HasConsumables |= !SuffixOf(reward.m_RewardType).empty();
        m_HasSale |= reward.m_RewardType == GameRewardType::Sale;
        player.GrantReward(reward, PlacesOf(m_ActivityInfo.m_ActivityType).cart, !flies);
    }
}

void ActivityCompletePanel::ShowRewardPicture() {
    // Only the first reward is pictured, though all are granted. The list must not be empty, as
    // at() throws then.
    const GameRewardInfo& first = m_ActivityInfo.m_RewardList.at(0);
    const bool isCoins = first.m_RewardType == GameRewardType::Coin;
    m_RewardCoinObj->SetActive(isCoins && first.m_Count <= kSmallCoinReward);
    m_RewardBigCoinObj->SetActive(isCoins && first.m_Count > kSmallCoinReward);
    m_RewardHintObj->SetActive(first.m_RewardType == GameRewardType::Hint);
    m_RewardSaleObj->SetActive(first.m_RewardType == GameRewardType::Sale);
    // Gives "+ 40 Coins" beside the small coins, while 41 would show the bag; a type without a
    // suffix shows the bare number.
    if (m_CanReward) m_RewardNumText->SetText(fmt::format("+ {}{}", first.m_Count, SuffixOf(first.m_RewardType)));
}

void ActivityCompletePanel::ShowReward() {
    PlaySound("complete_rewardbox");
    Sequence(this)
        .AppendInterval(0.5f)
        .Append(JumpTo(m_RewardRect, Space::Anchored, {0, -300}, 100, 1, 0.5f))
        .Join(ScaleTo(m_RewardRect, 1, 0.4f))
        .Join(FadeTo(m_RewardNumText, 1, 0.4f))
        .Join(FadeTo(m_SliderParentCG, 0, 0.4f))
        .AppendInterval(0.2f)
        .OnComplete({this, [this] {
                         // Waits for the box to land and the bar to fade; the button's entry
                         // starts right after this call.
                         if (m_HasSale) PurchaseManager::Instance().ShowEventSaleDialog();
                         ShowNextBtn();
                     }});
}

void ActivityCompletePanel::OnClickNextBtn() {
    // Disabled before anything else, so that a second click cannot start the closing sequence
    // again.
    m_NextBtn->ControllerBtnEnable(false);
    m_NextParticle->SetActive(false);
    Sequence(this)
        .AppendInterval(ShowRewardAni())
        .AppendCallback({m_Iridel.Get(), &Iridel::Hide})
        .Append(FadeTo(m_CanvasGroup, 0, 0.2f))
        .OnComplete({this, [this] {
                         SetActive(false);
                         // The action is called unchecked, so Init must have been given one for
                         // levels that earn no reward.
                         m_CanReward ? ReturnToEventList(true) : m_NextAction();
                     }});
    // Called straight after the sequence is set up, not at its end.
    GameManager::Instance()->ShowInterstitial(PlacesOf(m_ActivityInfo.m_ActivityType).placement);
}

float ActivityCompletePanel::ShowRewardAni() {
    if (m_RewardCoinsNum <= 0) return 0.1f;
    const AddCoinInfo coins{.vector3 = m_RewardRect->Position(),
                            .coin = m_RewardCoinsNum,
                            .place = NameOf(PlacesOf(m_ActivityInfo.m_ActivityType).cart),
                            .addCoin = false};
    // ConfirmReward has already granted these coins, hence addCoin is false: the event carries
    // them for show.
    Raise(EventName::UI_EVENT_COIN_ANIMATION, coins);
    return 1.5f;
}

}  // namespace lumi
