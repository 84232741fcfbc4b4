/*
 * Runs the level-complete screen from Show until it has faded out. Show fills in the texts, books
 * what a first pass earns and then starts PlayAni. From there each step starts the next through
 * OnComplete: a first pass goes on to the scenery bar and perhaps its gift, a replay goes straight
 * to the next button. Each step puts its own sequence into m_Timeline, so Leave can end whichever
 * one is playing.
 */
#include "crossword/complete/GameCompletePanel.h"
#include "crossword/complete/LevelRewards.h"
#include "crossword/complete/SceneryGift.h"

#include "crossword/WordRegion.h"

#include <fmt/core.h>

#include "crossword/widgets/Iridel.h"
#include "data/net/NetModule.h"
#include "data/player/PlayerDataModule.h"
#include "economy/pass/WordPassButton.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/RemindMark.h"
#include "sdk/AttributionSdk.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

/// The word pass opens as the player reaches this level.
constexpr int kWordPassLevel = 26;
/// From here on the stored levels repeat, in sceneries of one length.
constexpr int kEndlessLevel = 6353;
// Takes the place of the level list's size as the length of the bar, and so also decides which
// level counts as the last of its scenery.
constexpr int kEndlessSceneryLength = 16;
/// The install is reported as a lasting one at the first pass of a level above this.
constexpr int kAttributionLevel = 50;

/// How far the rank and task entries wait from their places.
constexpr Vector2 kOffScreen{380, 0};
constexpr float kBackShownX = 79.5f;
constexpr float kSlideTime = 0.3f;
// PlayAni hands this and the flight time to MoveLightList and also builds its own wait from them,
// which keeps the routine and the timeline in step.
constexpr float kLightDropTime = 1;
constexpr float kLightFlyTime = 0.5f;

Tween Slide(const NodeRef& node, Vector2 to, Ease ease) {
    return MoveTo(node, Space::Anchored, to, kSlideTime).SetEase(ease);
}

void OpenEntry(AnalyticsEvents click, const char* dialog) {
    AnalyticsManager::Instance().SendEvent(click);
    UIManager::Instance().ShowUI(dialog);
}

}  // namespace

// The rank and task entries are read at their shown places. The back button and coin counter are
// the reverse: where they stand now is where Leave sends them back to, so this has to run while
// they are still put away.
void GameCompletePanel::Awake() {
    m_RankPos = m_RankRect->AnchoredPosition();
    m_TaskPos = m_TaskRect->AnchoredPosition();
    m_BackPos = m_BackRect->AnchoredPosition();
    m_MoneyPos = m_MoneyRect->AnchoredPosition();
    m_GiftPos = m_GiftObj->AnchoredPosition();
}

void GameCompletePanel::Start() {
    using enum AnalyticsEvents;
    m_NextBtn->AddListener({this, &GameCompletePanel::OnClickNext});
    m_RankListBtn->AddListener({this, [] { OpenEntry(Click_Result_RankList, "Prefabs/RankListPanel"); }});
    m_TaskBtn->AddListener({this, [] { OpenEntry(Click_Result_Task, "Prefabs/QuestListPanel"); }});
    m_WordPassBtn->AddListener({this, [] { OpenEntry(Click_Result_WordPass, "Prefabs/WordPassPanel"); }});
    // OnEnable sets the mark at each opening; this refreshes it while the panel stays open.
    Listen(EventName::TASK_DONE_REFRESH, this, &GameCompletePanel::UpdateTaskMark);
    Listen(EventName::WORDPASS_START_SEASON_ANI, this, [this] { m_WordPassBtn->PlayShowAni(); });
}

void GameCompletePanel::Show(const GameLevel& gameLevel, const GameScenery& gameScenery, int currentLevel,
                             bool isPlayOldLevel, int extralNum, const Lights& lightList) {
    m_SceneryId = ParseInt(gameScenery.sceneryId).value_or(0);
    m_CurrentLevel = currentLevel;
    m_IsPlayOldLevel = isPlayOldLevel;
    // The level passed in is the one after the completed level, so this holds when level 25 has
    // just been passed for the first time.
    m_IsFirstWordPass = currentLevel == kWordPassLevel && !isPlayOldLevel;
    // Goes by the player's own progress, not by the level shown, so replaying an early level does
    // not hide the badge. At exactly 26 it is still hidden.
    m_WordPassBtn->SetActive(PlayerDataModule::Instance().CurrentLevelNumber() > kWordPassLevel);
    SetActive(true);
    // Leave switches the button off, and the same panel is shown again for later levels.
    ControllerBtnEnable(true);

    const auto& levels = gameScenery.levelList;
    const auto place = std::ranges::find(levels, gameLevel);
    // The index equals the number of levels before this one, which is where the bar starts. The
    // fifth of 16 levels has index 4, so the bar reads 4/16 until ShowSceneryAni adds one. A level
    // not in the list counts as the first.
    const int index = place == levels.end() ? 0 : static_cast<int>(place - levels.begin());
    const int length = currentLevel >= kEndlessLevel ? kEndlessSceneryLength : static_cast<int>(levels.size());
    m_TitleText->SetText(fmt::format("LEVEL  {}  COMPLETE", currentLevel - 1));
    // Starts with the completed level's number on purpose; ShowNextBtn counts it up in the middle
    // of a pulse, for example from LEVEL 26 to LEVEL 27.
    m_NextBtnText->SetText(fmt::format("LEVEL {}", currentLevel - 1));
    m_SceneryText->SetText(gameScenery.sceneryName);
    m_ScenerySlider->SetMaxValue(length);
    m_ScenerySlider->SetValue(index);
    ShowProgress();
    m_Iridel->Init();

    if (!isPlayOldLevel) {
        RecordFirstPass(gameLevel, extralNum);
        // With 16 levels this is index 15. The gift is noted as owed before anything is animated,
        // so Leave can pay it out even if the player goes before the box opens.
        if (index == length - 1) SceneryGift::Owe(DrawSceneryGift(m_SceneryId, Rng()));
    }
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticStatus::Complete, gameLevel.level);
    PlayAni(lightList);
}

void GameCompletePanel::RecordFirstPass(const GameLevel& gameLevel, int extralNum) {
    auto& player = PlayerDataModule::Instance();
    // The answers are separated by bars, so there is one more answer than bars: two bars mean
    // three answers.
    const int answers = static_cast<int>(std::ranges::count(gameLevel.answerLayout, '|')) + 1;
    const int points = LevelPoints(answers, extralNum, m_SceneryId, player.WordPassIsGetPass());
    player.AddIntelligenceNum(points);
    NetModule::Instance().UploadScore();
    player.UpdateTaskPair(TaskType::DailyTaskEnergy, points);

    // The stored flag makes this a one-time report. A level whose text is not a number yields an
    // empty optional, which compares as less than any number and so never reports.
    if (PlayerPrefsUtil::GetInt(GameDefine::GameComplete) == 0 && ParseInt(gameLevel.level) > kAttributionLevel) {
        Run::Get<AttributionSdk>().SendLevelComplete();
        PlayerPrefsUtil::SetInt(GameDefine::GameComplete, 1);
    }
    if (GameManager::Instance()->In24Hours()) {
        player.SetFirstDayLevel(player.FirstDayLevel() + 1);
        // Equality rather than "at least" sends the event at the pass that reaches the configured
        // number and not again at the ones after it.
        if (player.FirstDayLevel() == FirebaseRemoteConfig::Instance().FirstDayLevel()) {
            AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_first_day_level);
        }
    }
}

// Puts every animated part back to its starting state first, because the panel is reused and the
// last show left them at their ends: the group faded out, the gift moved to the middle, the bar
// perhaps invisible.
void GameCompletePanel::PlayAni(const Lights& lightList) {
    GetNode().GetCanvasGroup()->SetAlpha(1);
    m_Shade->SetAlpha(0);
    m_Logo->SetLocalScale(0);
    m_TextCG->SetAlpha(0);
    m_Iridel->GetNode().SetAnchoredPosition({0, 275});
    m_SceneryContainer->SetAlpha(0);
    m_ScenerySlider->GetNode().GetCanvasGroup()->SetAlpha(1);
    m_GiftObj->SetAnchoredPosition(m_GiftPos);
    m_GiftAnimator->Play("Closed");
    m_RewardImage->GetNode().GetCanvasGroup()->SetAlpha(0);
    m_RewardImage->GetNode().SetLocalScale(0.1f);
    m_NextBtn->GetNode().SetLocalScale(0);
    m_NextParticle->SetActive(true);
    m_RankRect->SetAnchoredPosition(m_RankPos - kOffScreen);
    m_TaskRect->SetAnchoredPosition(m_TaskPos + kOffScreen);
    m_WordPassBtn->GetNode().SetLocalScale(0);

    PlaySound("complete_success_show");
    FadeTo(m_Shade, 1, 0.5f);
    m_Iridel->Show();
    float wait = 0.5f;
    if (!m_IsPlayOldLevel) {
        // At least 1, so that an empty list does not divide by zero below.
        const float count = std::max<float>(lightList.size(), 1);
        // Up to 10 lights leave 0.2 s apart; more are packed closer so that all set off within 2
        // s. 20 lights leave 0.1 s apart.
        const float interval = std::min(2 / count, 0.2f);
        StartRoutine(MoveLightList(lightList, kLightDropTime, kLightFlyTime, interval));
        // The time until the last light has landed, plus a pause. 20 lights give 1 + 0.1 * 19 +
        // 0.5 + 0.6 = 4 s, and 5 lights give 2.9 s.
        wait = kLightDropTime + interval * (count - 1) + kLightFlyTime + 0.6f;
    }
    m_Timeline = Sequence(this);
    m_Timeline.AppendInterval(wait)
        .Append(MoveTo(m_Iridel, Space::Anchored, {0, -100}, 0.5f).SetEase(Ease::OutCubic))
        .AppendInterval(0.1f)
        .AppendCallback({m_Confetti.Get(), &ParticleSystem::Play})
        .Append(ScaleTo(m_Logo, 1, 0.2f).SetEase(Ease::OutBack))
        .Append(FadeTo(m_TextCG, 1, 0.3f).SetEase(Ease::InCubic))
        .OnComplete({this, m_IsPlayOldLevel ? &GameCompletePanel::ShowNextBtn : &GameCompletePanel::ShowSceneryAni});
}

void GameCompletePanel::ShowNextBtn() {
    const auto announce = [this] {
        PlaySound("complete_next_show");
        m_NextParticle->Play();
    };
    m_Timeline = Sequence(this);
    // The joined tweens run alongside the button's settling, so the steps add up to 0.3 + 0.3 +
    // 0.3 + 0.17 + 0.17 = 1.24 s. The delayed call below waits for that sum, and so follows any
    // change made here.
    m_Timeline.Append(ScaleTo(m_NextBtn, 1.1f, 0.3f).SetEase(Ease::OutSine))
        .Append(ScaleTo(m_NextBtn, 1, 0.1f).SetEase(Ease::InSine))
        .Join(Slide(m_RankRect, m_RankPos, Ease::OutBack))
        .Join(Slide(m_TaskRect, m_TaskPos, Ease::OutBack))
        .Join(Slide(m_BackRect, {kBackShownX, m_BackPos.y}, Ease::OutBack))
        .Join(Slide(m_MoneyRect, {0, m_MoneyPos.y}, Ease::OutBack))
        .Join(ScaleTo(m_WordOnlineRect, 1, kSlideTime).SetEase(Ease::OutCubic))
        .Join(ScaleTo(m_WordPassBtn, 1, kSlideTime).SetEase(Ease::OutCubic))
        .AppendInterval(0.3f)
        .AppendCallback({this, announce})
        .Append(ScaleTo(m_NextBtn, 1.1f, 0.17f).SetEase(Ease::OutSine))
        .AppendCallback({this, [this] { m_NextBtnText->SetText(fmt::format("LEVEL {}", m_CurrentLevel)); }})
        .Append(ScaleTo(m_NextBtn, 1, 0.17f).SetEase(Ease::InSine));
    // Apart from the time line, which a quick tap on the next button ends.
    DelayedCall(m_Timeline.Duration(), {this, &GameCompletePanel::ShowWordPassStartPanel});
}

void GameCompletePanel::ShowWordPassStartPanel() {
    // Both this delayed call and Close take the flag and clear it. Whichever comes first acts and
    // the other finds it false, so the pass is started once.
    if (!std::exchange(m_IsFirstWordPass, false)) return;
    PlayerDataModule::Instance().UpdatePassTime(true);
    UIManager::Instance().ShowUI("Prefabs/WordPassStartPanel");
}

void GameCompletePanel::OnClickNext() {
    m_NextParticle->SetActive(false);
    m_Iridel->Hide();
    // Only starts the way out. The next level is loaded at the end of the fade, while the ad is
    // asked for right away.
    Leave(true);
    GameManager::Instance()->ShowInterstitial(AdPlacement::Interstitital::Level_Complete);
}

void GameCompletePanel::Close() {
    // The home screen announces the season.
    if (std::exchange(m_IsFirstWordPass, false)) PlayerDataModule::Instance().UpdatePassTime(true);
    Leave(false);
}

void GameCompletePanel::Leave(bool goingOn) {
    // Leaving in the middle of the show costs the player nothing.
    SceneryGift::Pay();
    // Prevents a second tap during the fade from starting another Leave and with it another level
    // load.
    ControllerBtnEnable(false);
    // Ends the light flights and also a coin payment still waiting in DelayAddMoney; the gift has
    // been paid above, so nothing is lost with it.
    StopAllRoutines();
    m_Timeline.Kill();
    m_Timeline = Sequence(this);
    m_Timeline.Append(Slide(m_RankRect, m_RankPos - kOffScreen, Ease::InBack))
        .Join(Slide(m_TaskRect, m_TaskPos + kOffScreen, Ease::InBack))
        .Join(Slide(m_BackRect, m_BackPos, Ease::InBack))
        .Join(Slide(m_MoneyRect, m_MoneyPos, Ease::InBack))
        .Join(ScaleTo(m_WordOnlineRect, 0, kSlideTime).SetEase(Ease::InCubic));
    if (goingOn) m_Timeline.Join(ScaleTo(m_WordPassBtn, 0, kSlideTime).SetEase(Ease::InCubic));
    m_Timeline.AppendInterval(0.1f)
        .Append(FadeTo(Ref(GetNode().GetCanvasGroup()), 0, 0.2f))
        .AppendCallback({this, [this, goingOn] {
                             // Reached after 0.3 + 0.1 + 0.2 = 0.6 s, when the panel is invisible.
                             // If the current region is not a WordRegion, the cast gives null and
                             // the panel just closes.
                             SetActive(false);
                             auto* region = dynamic_cast<WordRegion*>(WordRegionBase::Instance().Get());
                             if (goingOn && region) region->LoadNextLevel();
                         }});
}

void GameCompletePanel::ControllerBtnEnable(bool state) {
    m_NextBtn->ControllerBtnEnable(state);
}

void GameCompletePanel::UpdateTaskMark() {
    PlayerDataModule::Instance().GetDoneNoCollectTaskNum() > 0 ? m_TaskCanRewardMark->Show()
                                                               : m_TaskCanRewardMark->Hide();
}

}  // namespace lumi
