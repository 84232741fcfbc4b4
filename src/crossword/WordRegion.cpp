/*
 * Carries one crossword level from loading to completion and on to the next inside the same scene.
 * OnStart settles the level id and calls LoadLevel, which picks the scenery and level data before
 * the base's Load. Completion saves the history, moves m_LevelID on by one and opens the panel
 * that leads back to LoadLevel. IsPlayOldLevel, worked out at each load, keeps a replay from
 * writing the current level's number or history. The guide controller may be null, so each method
 * that uses it tests it first.
 */
#include "crossword/WordRegion.h"

#include <fmt/core.h>

#include "crossword/board/LineWord.h"
#include "crossword/bonus/ExtraWordBtn.h"
#include "crossword/complete/GameCompletePanel.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "crossword/widgets/MoneyButton.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "data/records/RewardUtil.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/effects/LineSpaceEffect.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

constexpr float kButtonTime = 0.3f;
constexpr float kSceneryChangeTime = 3;

// An id that is not a number counts as level 1, so callers get a usable value without handling an
// error.
int LevelNumber(const std::string& id) {
    return ParseInt(id).value_or(1);
}

}  // namespace

// A route value that is missing, not a text or not a number is ignored. The id then stays as it
// was, and OnStart replaces an empty one with the player's current level.
void WordRegion::Init(const Params& param) {
    if (!param.empty()) {
        if (const std::string* level = param.front().TryAs<std::string>(); level && ParseInt(*level))
            m_LevelID = *level;
    }
    IsPlayOldLevel = false;
}

void WordRegion::OnAwake() {
    Instance() = this;
    Listen(EventName::UI_EVENT_BACK_ESCAPE, this, &WordRegion::CloseEvent);
    Listen(EventName::GAME_PLAY_START_ANIMATION_COMPLETE, this, &WordRegion::ShowStartAnimationComplete);
    Listen(EventName::GAME_FIND_LETTER_SHOW, this, &WordRegion::OnFindLetterShow);
    Listen(EventName::UI_EVENT_REFRESH_AD, this, &WordRegion::RefreshAdState);
}

void WordRegion::OnClose() {
    // Another region may have registered itself since; its pointer must not be wiped when this one
    // closes.
    if (Instance() == this) Instance() = nullptr;
}

void WordRegion::OnStart() {
    if (m_LevelID.empty()) m_LevelID = PlayerDataModule::Instance().CurrentLevel();
    RewardUtil::SaveActive();
    m_BackBtn->AddListener({this, &WordRegion::BackBtnClick});
    m_WordOnlineBtn->AddListener({this, &WordRegion::WordDictBtnClick});
    m_MoneyBtn->AddListener({this, &WordRegion::ShoppingCartButtonClick});
    m_IsFirstLoadLevel = true;
    // The resting places are recorded before the buttons are moved, because later animations start
    // from or return to them. Read after the next lines, the back button's would be 160 too far
    // left.
    m_BackBtnDefaultLPos = m_BackBtn->GetNode().AnchoredPosition();
    m_WordOnlineBtnDefaultLPos = m_WordOnlineBtn->GetNode().AnchoredPosition();
    m_BackBtn->GetNode().SetAnchoredPosition(m_BackBtnDefaultLPos - animOffset2);
    m_WordOnlineBtn->GetNode().SetLocalScale(0);
    m_Level->GetNode().SetLocalScale(0);
    LoadLevel(true);
    GameDefine::ShowDailyReward.Set(RewardUtil::CanShowDailyRewardDialogByTime());
}

void WordRegion::LoadLevel(bool isFirst) {
    m_IsFirstLoadLevel = isFirst;
    m_IsLeaving = false;
    m_FollowUpAfterTip = false;
    UpdateVideoBtnState();
    // With current level 25, level 24 is a replay and 25 is not. This must be set before Load, as
    // the history methods depend on it.
    IsPlayOldLevel = LevelNumber(m_LevelID) < PlayerDataModule::Instance().CurrentLevelNumber();
    m_gameScenery = DataModule::Instance().GetScenery(m_LevelID);
    // Only the address of the level is kept, so the object returned by GetGameLevel has to outlive
    // its use here.
    m_gameLevel = &DataModule::Instance().GetGameLevel(m_LevelID, m_gameScenery);
    if (isFirst) {
        m_IsChangeScenery = false;
        GameManager::Instance()->ShowBanner(true);
    } else {
        // A scenery is new when the level is the first in its list: if the list starts at 21,
        // moving on to 21 changes the picture and 22 does not. A first load skips this, having no
        // earlier scenery to leave.
        m_IsChangeScenery = m_gameScenery && !m_gameScenery->levelList.empty() &&
                            m_gameScenery->levelList.front().level == m_gameLevel->level;
        if (m_IsChangeScenery) {
            MoveTo(m_BackBtn, Space::Anchored, m_BackBtnDefaultLPos - animOffset2, kButtonTime).SetEase(Ease::InBack);
            ScaleTo(m_WordOnlineBtn, 0, kButtonTime).SetEase(Ease::InCubic);
            MoveTo(m_MoneyBtn, Space::Anchored, m_MoneyBtnDefaultLPos + animMoneyOffset, kButtonTime)
                .SetEase(Ease::InBack);
            m_ExtraWordBtn->ShowExitAni(0, kButtonTime, true);
            // The banner waits as long as OnShowPlayGameUIAniIng does, so both delays share one
            // constant.
            DelayedCall(kSceneryChangeTime, {this, [] { GameManager::Instance()->ShowBanner(true); }});
        } else {
            GameManager::Instance()->ShowBanner(true);
        }
    }
    Load(isFirst);
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticStatus::Start, m_LevelID);
}

void WordRegion::OnLoad() {
    if (m_gameScenery && EffectLayerManager::Instance()) {
        EffectLayerManager::Instance()->LoadEffectLayer(fmt::format("bg/bg_{}", m_gameScenery->sceneryName),
                                                        m_IsChangeScenery, SortLayer::Default);
    }
    const auto& guide = GuideCrossModeController::Instance();
    const bool guided = guide && guide->CheckFirstLevelGuide(m_LevelID);
    Node& wheel = *m_PanParent;
    // The height is set at every load, guided or not; otherwise the lower position of a guided
    // level would carry over to the next. The x position is left alone.
    wheel.SetAnchoredPosition({wheel.AnchoredPosition().x, guided ? kGuidedWheelAreaY : kWheelAreaY});
    DestroyPlayingEffect();
    m_Level->SetText(fmt::format("LEVEL {}", m_LevelID));
    m_Level->SetActive(true);
}

// Tweens inserted at time 0 run side by side rather than one after another. The routine itself
// ends only after the scenery wait below, when there is one.
Routine WordRegion::OnShowPlayGameUIAniIng(bool isFromComplete, Sequence sequence) {
    sequence.Insert(0, ScaleTo(m_Level, 1, 0.4f));
    sequence.Insert(0, MoveTo(m_MoneyBtn, Space::Anchored, m_MoneyBtnDefaultLPos, kButtonTime).SetEase(Ease::OutBack));
    sequence.Insert(0, MoveTo(m_BackBtn, Space::Anchored, m_BackBtnDefaultLPos, kButtonTime).SetEase(Ease::OutBack));
    Node& dictionary = m_WordOnlineBtn->GetNode();
    const bool found = !GetAllFindWords().empty();
    // A tweened scale may not land on exactly 1, so anything within 0.01 counts as full size.
    const bool full = glm::distance(dictionary.LocalScale(), Vector2(1)) < 0.01f;
    // After a completed level the dictionary button may still be showing from that level, so it is
    // hidden when the new one has no found words. On a first load it starts at scale 0 and can
    // only need to grow.
    if (isFromComplete) {
        if (!found && full) sequence.Insert(0, ScaleTo(dictionary, 0, kButtonTime).SetEase(Ease::InCubic));
        if (found && !full) sequence.Insert(0, ScaleTo(dictionary, 1, kButtonTime).SetEase(Ease::OutCubic));
    } else if (found) {
        sequence.Insert(0, ScaleTo(dictionary, 1, kButtonTime).SetEase(Ease::OutCubic));
    }
    // The special cell comes from the saved history, which belongs to the current level, so
    // replays skip it. A text that does not parse leaves m_SpecialCell unchanged.
    sequence.InsertCallback(0.5f, {this, [this] {
                                       const LevelHistory* history = History();
                                       if (IsPlayOldLevel || !history || !history->specialCell) return;
                                       if (const auto cell = IntVector2::Parse(*history->specialCell))
                                           m_SpecialCell = *cell;
                                   }});
    if (m_IsChangeScenery) {
        co_await Seconds(kSceneryChangeTime);
        // Cleared after the wait so that a later showing of the same level does not pause again.
        m_IsChangeScenery = false;
    }
}

void WordRegion::FindFirstWord() {
    Node& dictionary = m_WordOnlineBtn->GetNode();
    MoveTo(dictionary, Space::Anchored, m_WordOnlineBtnDefaultLPos, 0.5f).SetEase(Ease::OutCubic);
    ScaleTo(dictionary, 1, 0.5f).SetEase(Ease::OutCubic);
}

Judgement WordRegion::OnCheckAnswer(const std::string& checkWord) {
    const auto& guide = GuideCrossModeController::Instance();
    // A word the guide refuses gets an empty judgement and does not reach the base's checks.
    if (guide && !guide->CheckSwipeWordResult(checkWord)) return {};
    return WordRegionBase::OnCheckAnswer(checkWord);
}

void WordRegion::CheckBonusLimit() {
    const auto& guide = GuideCrossModeController::Instance();
    // OnTipClosed is passed along so that a follow-up held back by this tip can still run.
    if (m_IsLimitBonusWord && guide) guide->ShowBonusLimitGuide({this, &WordRegion::OnTipClosed});
}

bool WordRegion::IsGuideRunning() const {
    const auto& guide = GuideCrossModeController::Instance();
    return guide && guide->IsRunning();
}

bool WordRegion::IsTipShowing() const {
    const auto& guide = GuideCrossModeController::Instance();
    return guide && guide->IsShowingTip();
}

// Either the rating prompt or the delayed follow-up comes after an opening animation, not both.
// Replays get neither.
void WordRegion::ShowStartAnimationComplete() {
    if (IsPlayOldLevel) return;
    const int level = PlayerDataModule::Instance().CurrentLevelNumber();
    const int days = GameManager::Instance()->TotalGameDay;
    if (days > 0 && !m_IsFirstLoadLevel && !GameDefine::IsGuideScoreSuccess.Get()) {
        const int shown = PlayerPrefsUtil::GetInt(GameDefine::GuideScoreNum);
        const DateTime now = UtcNow();
        // With no stored time, now is the default, so anotherDay is false until a first prompt has
        // been recorded.
        const DateTime last = PlayerPrefsUtil::GetDateTime(GameDefine::LastGuideScoreTime, now);
        const bool anotherDay = now.DayOfYear() != last.DayOfYear();
        if (IsRatingPromptDue(shown, days, anotherDay, level, FirebaseRemoteConfig::Instance().GuideScoreLevel())) {
            // The count and time are stored as the prompt opens, whatever the player answers, and
            // feed the next IsRatingPromptDue check.
            PlayerPrefsUtil::SetInt(GameDefine::GuideScoreNum, shown + 1);
            PlayerPrefsUtil::SetDateTime(GameDefine::LastGuideScoreTime, now);
            UIManager::Instance().ShowUI("Prefabs/GuideScorePanel");
            return;
        }
    }
    DelayedCall(0.3f, {this, &WordRegion::FollowUp});
}

void WordRegion::FollowUp() {
    if (IsGuideRunning()) return;
    // An offer must not cover a tip that waits for its button: it comes once the tip has gone.
    if (IsTipShowing()) {
        m_FollowUpAfterTip = true;
        return;
    }
    const int level = PlayerDataModule::Instance().CurrentLevelNumber();
    // Level 11 leads to the sale dialog. Level 12 leads to the coin gift while its flag is unset,
    // and to the sale dialog once it is set.
    if (level != 12 || GameDefine::Show12LevelGift.Get()) {
        PurchaseManager::Instance().ShowPopupSaleDialog();
    } else if (UIManager::CheckInstance()) {
        PlaySound("daily_reward_dialog_show");
        UIManager::Instance().ShowUI("Prefabs/HandselCoinsPanel");
    }
}

void WordRegion::OnTipClosed() {
    // The exchange clears the flag as it reads it, so one postponed follow-up runs once even if
    // further tips close later.
    if (std::exchange(m_FollowUpAfterTip, false)) DelayedCall(0.3f, {this, &WordRegion::FollowUp});
}

void WordRegion::OnFindLetterShow(const EventInfo& info) {
    const IntVector2* position = info.Value.TryAs<IntVector2>();
    if (IsPlayOldLevel || !position || *position != m_SpecialCell) return;
    // This is the value the field starts with and stands for no cell. The history entry is cleared
    // before saving, so the find is not offered again after a reload.
    m_SpecialCell = IntVector2::down;
    if (LevelHistory* history = History()) history->specialCell.reset();
    SaveLevelHistory(false);
}

void WordRegion::OnCloseGameUIAniIng(bool isToComplete, const Sequence& sequence) {
    // Coins stay on screen when the current level is the last of its scenery: with lastLevel 40,
    // finishing 40 keeps them and 39 does not. m_LevelID must still name the finished level here.
    // If the next level opens a new scenery, LoadLevel moves the counter away.
    const bool keepsCoins =
        m_gameScenery && LevelNumber(m_LevelID) == m_gameScenery->lastLevel && isToComplete && !IsPlayOldLevel;
    if (!keepsCoins) {
        sequence.Insert(0, MoveTo(m_MoneyBtn, Space::Anchored, m_MoneyBtnDefaultLPos + animMoneyOffset, kButtonTime)
                               .SetEase(Ease::InBack));
    }
    sequence.Insert(
        0, MoveTo(m_BackBtn, Space::Anchored, m_BackBtnDefaultLPos - animOffset2, kButtonTime).SetEase(Ease::InBack));
    sequence.Insert(0, ScaleTo(m_WordOnlineBtn, 0, kButtonTime).SetEase(Ease::InCubic));
    sequence.Insert(0, ScaleTo(m_Level, 0, 0.4f));
}

// A completed current level gets its own ending; leaving early or finishing a replay uses the
// base's. The pauses add up to 1.2 seconds before the callback, which must be called on this path
// or the caller would not learn that the ending is over.
Routine WordRegion::PlayCloseLineWordAni(bool isComplete, Action callback) {
    if (!isComplete || IsPlayOldLevel) {
        co_await WordRegionBase::PlayCloseLineWordAni(isComplete, std::move(callback));
        co_return;
    }
    co_await Seconds(0.3f);
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            Raise(EventName::GAME_PLAY_ONPLAY_CELL_ANIMATION, Params{IntVector2(row, column), false});
        }
    }
    co_await Seconds(0.5f);
    // Emptied first so that effects from an earlier level are not mixed in. OnPlayGameComplete
    // later passes this list to the panel.
    m_LineSpaceEffectList.clear();
    for (const Ref<LineWord>& word : LineWords()) {
        if (word) m_LineSpaceEffectList.emplace_back(word->ChangeToLight());
    }
    co_await Seconds(0.4f);
    callback();
}

// The order matters: the bonus count and the history are taken while m_LevelID still names the
// finished level. IsPlayOldLevel also keeps describing that level until the next LoadLevel.
void WordRegion::OnPlayGameComplete() {
    const int bonus = GetUserExtraWordCount();
    SaveLevelHistory(true);
    if (const auto& guide = GuideCrossModeController::Instance()) guide->EndGuide();
    m_Level->SetActive(false);
    // From here the id names the next level, "24" becoming "25", and LoadNextLevel relies on that.
    // For a replay only this id moves; the player's current level stays.
    m_LevelID = std::to_string(LevelNumber(m_LevelID) + 1);
    if (!IsPlayOldLevel) PlayerDataModule::Instance().SetCurrentLevel(m_LevelID);
    PlayerDataModule::Instance().UpdateTaskPair(TaskType::DailyTaskLevel, 1);
    if (m_CompletePanel && m_gameLevel && m_gameScenery) {
        // The panel receives the finished level's data together with the number of the next one.
        m_CompletePanel->Show(*m_gameLevel, *m_gameScenery, LevelNumber(m_LevelID), IsPlayOldLevel, bonus,
                              m_LineSpaceEffectList);
    }
    GameManager::Instance()->ShowBanner(false);
    ++GameManager::Instance()->OncePassLevel;
}

void WordRegion::OnSaveLevelHistory(const std::string& history) {
    // There is one stored history, that of the current level. A replay writing here would
    // overwrite unfinished progress, and for the same reason it reads back an empty text below.
    if (!IsPlayOldLevel) PlayerPrefsUtil::SetString(GameDefine::LevelHistoryStr, history);
}

std::string WordRegion::GetLevelHistoryString() {
    if (IsPlayOldLevel) return {};
    return PlayerPrefsUtil::GetString(GameDefine::LevelHistoryStr);
}

// The back key first cancels a pending custom hint and leaves the level only on a further press.
// While the guide runs or play has not started it does nothing more.
void WordRegion::CloseEvent() {
    if (!IsCanClickReturnBtn) return;
    if (m_IsCustomChecked) return CancelCustomHint();
    if (!IsGuideRunning() && CurGameState == GameState::Start) BackBtnClick();
}

void WordRegion::BackBtnClick() {
    // The way home starts from play or from the level-complete panel, and only once; the opening animation runs on.
    const bool panelShows = m_CompletePanel && m_CompletePanel->GetNode().ActiveSelf();
    if (CurGameState != GameState::Start && !panelShows) return;
    // LoadLevel clears this flag, so back works again in the following level.
    if (std::exchange(m_IsLeaving, true)) return;
    GameManager::Instance()->ShowBanner(false);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_CrossGame_Close);
    // The buttons stay disabled while the closing animation runs, and its callback enables them
    // again just before the change to the home scene.
    ControllerBtnEnable(false);
    if (m_CompletePanel && m_CompletePanel->GetNode().ActiveSelf()) m_CompletePanel->Close();
    StartRoutine(CloseGameUIAni(false, {this, [this] {
                                            ControllerBtnEnable(true);
                                            GameManager::Instance()->DirecToHome({}, true, true);
                                        }}));
}

void WordRegion::ControllerBtnEnable(bool state) {
    m_BackBtn->ControllerBtnEnable(state);
    m_WordOnlineBtn->ControllerBtnEnable(state);
    m_MoneyBtn->ControllerBtnEnable(state);
}

void WordRegion::RefreshAdState() {
    // OnPlayGameComplete hides the banner for the level-complete panel, so an ad refresh must not
    // bring it back while that panel is active.
    if (!m_CompletePanel || !m_CompletePanel->GetNode().ActiveSelf()) GameManager::Instance()->ShowBanner(true);
}

void WordRegion::WordDictBtnClick() {
    UIManager::Instance().ShowUI("Prefabs/DictionaryPanel", {GetAllFindWords()});
}

void WordRegion::ShoppingCartButtonClick() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_ShopCart_CrossGame);
    UIManager::Instance().ShowUI("Prefabs/ShopPanel");
}

}  // namespace lumi
