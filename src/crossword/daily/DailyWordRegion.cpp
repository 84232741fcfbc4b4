/*
 * Runs the daily scene, which switches between a calendar and a board. LoadLevel takes the chosen
 * day's record and opens the board on it; the result goes back to the calendar panel through
 * PlayOver, both when the level is complete and when the player leaves it early. CurGameState and
 * m_IsInGame tell which half is showing, and they decide what a press of the back button does. The
 * butterfly starts only once the start animation is complete, from the star word kept in the
 * level's record.
 */
#include "crossword/daily/DailyWordRegion.h"

#include "crossword/board/LineWord.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DailyRules.h"
#include "crossword/widgets/MoneyButton.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/game/GameSceneManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr float kButtonTime = 0.3f;
/// Where the wheel's area stands, from the bottom of the screen.
constexpr float kWheelY = 250;

/// A scene that was only just loaded refuses the next load for a moment; a press that came then still goes home.
Routine GoHomeOnceSettled() {
    co_await Until([] { return !GameSceneManager::Instance().IsLoadScene(); });
    GameManager::Instance()->DirecToHome({}, true, true);
}

}  // namespace

void DailyWordRegion::OnAwake() {
    Instance() = this;
    Listen(EventName::UI_EVENT_BACK_ESCAPE, this, &DailyWordRegion::CloseEvent);
    Listen(EventName::GAME_PLAY_START_ANIMATION_COMPLETE, this, &DailyWordRegion::ShowStartAnimationComplete);
    Listen(EventName::GAME_FIND_LETTER_SHOW, this, &DailyWordRegion::OnFindLetterShow);
    Listen(EventName::GAME_FIND_LETTER_LINEWORD_DATASHOW, this, &DailyWordRegion::FindLineWordDataShow);
    Listen(EventName::GAME_FIND_LETTER_LINEWORD_SHOW, this, &DailyWordRegion::FindLineWordShow);
}

void DailyWordRegion::OnClose() {
    // A region that woke later has already put itself in Instance(), and the closing of this one
    // must not clear it.
    if (Instance() == this) Instance() = nullptr;
}

void DailyWordRegion::OnStart() {
    m_BackBtn->AddListener({this, &DailyWordRegion::BackBtnClick});
    m_WordOnlineBtn->AddListener({this, &DailyWordRegion::WordDictBtnClick});
    m_MoneyBtn->AddListener({this, &DailyWordRegion::ShoppingCartButtonClick});
    m_CurDateTime = UtcNow();
    // The calendar stands on the landscape of the player's crossword level, as the board will.
    if (const GameScenery* scenery = DataModule::Instance().GetScenery(PlayerDataModule::Instance().CurrentLevel());
        scenery && EffectLayerManager::Instance()) {
        EffectLayerManager::Instance()->LoadSceneryEffectLayer(scenery->sceneryName);
    }
    // The resting places are read before the buttons are moved, since the later slides start from
    // them or end at them. The back button then waits 160 to the left, while the dictionary button
    // and the star bar stay invisible until a board opens.
    m_BackBtnDefaultLPos = m_BackBtn->GetNode().AnchoredPosition();
    m_WordOnlineBtnDefaultLPos = m_WordOnlineBtn->GetNode().AnchoredPosition();
    m_BackBtn->GetNode().SetAnchoredPosition(m_BackBtnDefaultLPos - animOffset2);
    m_WordOnlineBtn->GetNode().SetLocalScale(0);
    m_SliderParent->SetAlpha(0);
    RefreshPlayGameState(false);
    MoveTo(m_BackBtn, Space::Anchored, m_BackBtnDefaultLPos, kButtonTime).SetEase(Ease::OutBack);
    MoveTo(m_MoneyBtn, Space::Anchored, m_MoneyBtnDefaultLPos, kButtonTime).SetEase(Ease::OutBack);
}

void DailyWordRegion::LoadLevel(DailyData TDailyData) {
    if (CurGameState == GameState::StartAni || CurGameState == GameState::CloseAni) return;
    // The key is checked before anything changes, so a bad one leaves the calendar as it was.
    const auto day = DailyDataMoudle::FormatDateTime(TDailyData.Key);
    if (!day) return LogWarning("There is no daily puzzle for the key \"{}\"", TDailyData.Key);
    m_CurDailyData = std::move(TDailyData);
    // The day's place in the year picks the level: 1 February plays level 32.
    m_Level = day->DayOfYear();
    IsPlayOldLevel = m_CurDailyData.Over == 1;
    RefreshPlayGameState(true);
    LoadLevel(true);
}

// Shows one half and hides the other. End stands for the calendar, and it also keeps
// GetNextNoShowLineWordCell from choosing a letter there.
void DailyWordRegion::RefreshPlayGameState(bool State) {
    m_IsInGame = State;
    m_DailyGamePanel->Fade(!State, {});
    m_GameScenePanel->SetActive(State);
    CurGameState = State ? GameState::Ready : GameState::End;
}

void DailyWordRegion::ControllerBtnEnable(bool State) {
    // CloseEvent reads this flag, so the back key is blocked together with the buttons.
    IsCanClickReturnBtn = State;
    m_BackBtn->ControllerBtnEnable(State);
    m_WordOnlineBtn->ControllerBtnEnable(State);
    m_MoneyBtn->ControllerBtnEnable(State);
}

void DailyWordRegion::LoadLevel(bool isFirst) {
    // Set before Load, because HistoryKey names the saved record by this level. The scenery
    // follows the player's crossword level, not the day.
    m_gameLevel = &DataModule::Instance().GetDailyLevel(m_Level);
    UpdateVideoBtnState();
    m_gameScenery = DataModule::Instance().GetScenery(PlayerDataModule::Instance().CurrentLevel());
    if (m_gameScenery && EffectLayerManager::Instance()) {
        EffectLayerManager::Instance()->LoadEffectLayer(fmt::format("bg/bg_{}", m_gameScenery->sceneryName), false,
                                                        SortLayer::Default);
    }
    Load(isFirst);
}

// Forgets the previous board. A cell left in m_ShowLetterCellVector2 would make OnFindLetterShow
// ignore the letter at the same place on the new board.
void DailyWordRegion::OnLoad() {
    Node& wheel = *m_PanParent;
    wheel.SetAnchoredPosition({wheel.AnchoredPosition().x, kWheelY});
    DestroyPlayingEffect();
    m_SliderParent->SetActive(true);
    m_ShowLetterCellVector2.clear();
    m_ButterFlyList.clear();
    m_CurStarLineWord = nullptr;
    m_CurRewardBox = nullptr;
    m_CurStarCell = nullptr;
    RefreshStarUI();
}

// The tweens are inserted at 0 and so run together. The dictionary button grows only if a word has
// already been found; otherwise FindFirstWord brings it in later. The wait matches the button's
// 0.3 seconds, not the 0.4 of the star bar's fade.
Routine DailyWordRegion::OnShowPlayGameUIAniIng(bool /*isFromComplete*/, Sequence sequence) {
    sequence.Insert(0, FadeTo(m_SliderParent, 1, 0.4f));
    if (!GetAllFindWords().empty()) {
        sequence.Insert(0, ScaleTo(m_WordOnlineBtn, 1, kButtonTime).SetEase(Ease::OutCubic));
    }
    co_await Seconds(0.3f);
}

void DailyWordRegion::OnCloseGameUIAniIng(bool /*isToComplete*/, const Sequence& sequence) {
    sequence.Insert(0, ScaleTo(m_WordOnlineBtn, 0, kButtonTime).SetEase(Ease::InCubic));
    sequence.Insert(0, FadeTo(m_SliderParent, 0, 0.4f));
}

void DailyWordRegion::FindFirstWord() {
    Node& dictionary = m_WordOnlineBtn->GetNode();
    MoveTo(dictionary, Space::Anchored, m_WordOnlineBtnDefaultLPos, 0.5f).SetEase(Ease::OutCubic);
    ScaleTo(dictionary, 1, 0.5f).SetEase(Ease::OutCubic);
}

void DailyWordRegion::OnPlayGameComplete() {
    // Read first, because the count lives in the level's record, which is cleared at the end.
    const int stars = StarCount();
    RefreshPlayGameState(false);
    m_CurDailyData.Star = DailyRules::DayStars(stars);
    m_CurDailyData.Over = 1;
    // The day's result is stored before the level's progress is cleared, so that no moment holds neither. The result
    // may commit what the frame has written so far, so the task is counted after it, with the clearing: a finished
    // level that comes back finishes again and counts once.
    m_DailyGamePanel->PlayOver(m_CurDailyData);
    PlayerDataModule::Instance().UpdateTaskPair(TaskType::DailyTaskDailyChallenge, 1);
    WordRegionBase::OnPlayGameComplete();
}

// Saving and loading must agree on the key, so both build it here. Without a level it is the bare
// prefix.
std::string DailyWordRegion::HistoryKey() const {
    return std::string(GameDefine::LevelHistoryStr) + (m_gameLevel ? m_gameLevel->level : std::string());
}

void DailyWordRegion::OnSaveLevelHistory(const std::string& history) {
    PlayerPrefsUtil::SetString(HistoryKey(), history);
}

std::string DailyWordRegion::GetLevelHistoryString() {
    return PlayerPrefsUtil::GetString(HistoryKey());
}

int DailyWordRegion::StarCount() const {
    const LevelHistory* history = History();
    return history ? history->starCount : 0;
}

// Leaves the board for the calendar, or the calendar for home. The buttons go off at the first
// press, so that a second one cannot start the closing twice. On the way to the calendar the
// callback turns them on again; on the way home this method leaves them off.
void DailyWordRegion::BackBtnClick() {
    if (CurGameState == GameState::CloseAni || CurGameState == GameState::StartAni) return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_DailyGame_Close);
    Raise(EventName::DAILY_GAME_DATE_REFRESH);
    ControllerBtnEnable(false);
    GameManager::Instance()->ShowBanner(false);
    if (m_IsInGame) {
        StartRoutine(CloseGameUIAni(false, {this, [this] {
                                                ControllerBtnEnable(true);
                                                RefreshPlayGameState(false);
                                                // The panel gets a copy with no stars and not over,
                                                // since the level was left before its end;
                                                // m_CurDailyData keeps its values.
                                                DailyData left = m_CurDailyData;
                                                left.Star = 0;
                                                left.Over = 0;
                                                m_DailyGamePanel->PlayOver(left);
                                            }}));
        return;
    }
    MoveTo(m_BackBtn, Space::Anchored, m_BackBtnDefaultLPos - animOffset2, kButtonTime).SetEase(Ease::InBack);
    MoveTo(m_MoneyBtn, Space::Anchored, m_MoneyBtnDefaultLPos + animMoneyOffset, kButtonTime)
        .SetEase(Ease::InBack)
        .OnComplete({this, [] { GameManager::Instance()->StartRoutine(GoHomeOnceSettled()); }});
}

void DailyWordRegion::CloseEvent() {
    if (!IsCanClickReturnBtn) return;
    // One press drops the hint being picked and does not also leave the board.
    if (m_IsCustomChecked) return CancelCustomHint();
    // On the calendar the key does nothing: its own back button is the way home.
    if (CurGameState == GameState::Start) BackBtnClick();
}

void DailyWordRegion::WordDictBtnClick() {
    UIManager::Instance().ShowUI("Prefabs/DictionaryPanel", {GetAllFindWords()});
}

void DailyWordRegion::ShoppingCartButtonClick() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_ShopCart_DailyGame);
    UIManager::Instance().ShowUI("Prefabs/ShopPanel", Params{});
}

void DailyWordRegion::ShowStartAnimationComplete() {
    const LevelHistory* history = History();
    if (!history) return;
    // A record that is still as fresh as it was made is a first entry whose free letter and box a game killed
    // before they came never gave.
    if (m_IsFirstEnterLevel || history->IsUntouched()) {
        RandomHintNoShowMinLineWordCell();
        ShowRewardBoxAni();
    } else if (history->specialCell) {
        // The record already names a cell for the box, so the box is shown again without another
        // free letter.
        ShowRewardBoxAni();
    }
    // Takes up the star word stored by GetNextNoShowLineWordCell, unless it has been found since.
    // This must come before ShowNextWordButterfly, which leads to ChooseStarWord being given this
    // answer as the current word.
    if (LineWord* word = GetLineWord(History()->starLineWordAnswer); word && !word->IsDataShow) {
        m_CurStarLineWord = word;
    }
    ShowNextWordButterfly(true);
}

void DailyWordRegion::AnalyticGameSceneUseRandomProp() {
    if (m_gameLevel) AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_DailyGame_RandomProp);
}

void DailyWordRegion::AnalyticGameSceneUseCustomProp() {
    if (m_gameLevel) AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_DailyGame_CustomProp);
}

void DailyWordRegion::AnalyticGameSceneUseRocketProp() {
    if (m_gameLevel) AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_DailyGame_RocketProp);
}

}  // namespace lumi
