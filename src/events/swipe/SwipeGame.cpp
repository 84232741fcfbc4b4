/*
 * Loads swipe levels in turn, keeps the saved history up to date and renews the wall after finds.
 * LoadLevel serves the first level directly and later ones as the callback given to
 * m_CompletePanel: it picks the level, takes up or makes its history, then fills the regions. On a
 * find, GameComplete or one of the two layout methods runs before FindAnswer, which relies on the
 * state they leave. m_GameState decides whether swipes and props are accepted, and m_Leaving keeps
 * a delayed completion from disturbing the exit.
 */
#include "events/swipe/SwipeGame.h"

#include "crossword/widgets/MoneyButton.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/common/TracedWord.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/FlyLetter.h"
#include "events/swipe/LetterRegion.h"
#include "events/swipe/SwipeWall.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi::SwipeGame {
namespace {

constexpr ActivityType kEvent = ActivityType::WordSwipe;
constexpr float kLightSpeed = 4;
// Matches the number of colours behind SlotColor, so the indices 0 to 6 each have a colour of
// their own.
constexpr int kColorCount = 7;
constexpr float kFlyTime = 0.5f;

}  // namespace

void SwipeGame::Awake() {
    Instance() = this;
}

void SwipeGame::OnDestroy() {
    // Clears the shared instance only while it is still this one, so a newer scene that has
    // already registered itself stays in place.
    if (Instance().Get() == this) Instance() = {};
}

void SwipeGame::Start() {
    m_BackBtn->AddListener({this, &SwipeGame::OnClickBack});
    m_MoneyButton->AddListener({this, [] {
                                    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_ShopCart_SwipeGame);
                                    OpenShop();
                                }});
    m_DictionaryBtn->AddListener({this, [this] {
                                      AnalyticsManager::Instance().SendEvent(
                                          AnalyticsEvents::Click_SwipeGame_Dictionary);
                                      OpenDictionary(m_puzzleLevelHistory.FindWordList);
                                  }});
    BindProps();
    // Has to come before LoadLevel, whose enter animation reads the back button's position to
    // decide whether the bar slides in.
    HideFrame();
    m_CompletePanel->Init(kEvent, kLightSpeed, {this, &SwipeGame::LoadLevel});
    LoadLevel();
    LoadEventBackground();
}

void SwipeGame::LoadLevel() {
    m_GameState = GameState::Ready;
    m_CanvasGroup->SetBlocksRaycasts(false);
    const std::vector<int> colors = ShuffleAnswerColors();
    m_HasLevel = GetGameLevel();
    if (!m_HasLevel)
        return LogWarning("There is no swipe level at index {}", PlayerDataModule::Instance().CurrentSwipeLevel());
    m_createLayoutList = m_gamePuzzleLevel.GetAnswerList();
    const bool fresh = GetLevelHistory();
    // GetLevelHistory returns false both for a resumed level and for a failed layout; the failure
    // also clears m_HasLevel, which is tested here.
    if (!m_HasLevel) return;
    if (fresh) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Play_SwipeGame_Level,
                                               std::to_string(m_gamePuzzleLevel.level));
    }
    ShowDictionaryButton(m_DictionaryBtn, !m_puzzleLevelHistory.FindWordList.empty());
    const bool needGuide = m_gamePuzzleLevel.level == 1 && !GameDefine::GuideSwipeLevel.Get();

    m_AnswerRegion->LoadLevel(m_puzzleLevelHistory, colors, {this, &SwipeGame::ShowDictionary});
    m_LetterRegion->LoadLevel(m_puzzleLevelHistory, needGuide, {this, &SwipeGame::OnDrag});
    m_FlyLetter->m_letterSize = m_puzzleLevelHistory.LetterSize;
    m_pressLetterList.clear();
    m_LetterRegion->ShowPressWord(m_pressLetterList, false);
    m_LevelText->SetText(RunLevelTitle(kEvent));
    m_ThemeText->SetText(ToUpper(m_gamePuzzleLevel.themeString));

    PlayEnterAni();
    m_LetterRegion->ShowEnterAni();
    m_AnswerRegion->ShowEnterAni();
    SetPropInteractable(true);
}

bool SwipeGame::GetGameLevel() {
    const int index = PlayerDataModule::Instance().CurrentSwipeLevel();
    // The tutorial stands in for index 0 until the guide flag is set, which GameComplete does when
    // that level is finished.
    if (index == 0 && !GameDefine::GuideSwipeLevel.Get()) {
        m_gamePuzzleLevel = TutorialLevel();
        return true;
    }
    const ThemeLevel* level = DataModule::Instance().GetSwipeLevel(index);
    if (level) m_gamePuzzleLevel = *level;
    return level != nullptr;
}

bool SwipeGame::GetLevelHistory() {
    const std::vector<std::string> answers = m_gamePuzzleLevel.GetAnswerList();
    const std::string stored = PlayerPrefsUtil::GetString(GameDefine::SwipeGameHistory);
    // A save is used only if it parses and its answers fit this level, so progress left from
    // another level is not applied here. The list of found words is then rebuilt from it.
    if (auto saved = PuzzleLevelHistory::Parse(stored); saved && saved->FitsLevel(answers)) {
        m_puzzleLevelHistory = std::move(*saved);
        m_puzzleLevelHistory.UpdateFindWordList();
        return false;
    }
    if (!stored.empty()) Log("The saved swipe level does not fit level {}; it starts afresh", m_gamePuzzleLevel.level);
    if (m_gamePuzzleLevel.level == 1) {
        m_puzzleLevelHistory = TutorialLevelHistory();
        m_puzzleLevelHistory.FindWordList.clear();
    } else if (auto made = CreatePuzzleLayout(m_gamePuzzleLevel, Rng())) {
        m_puzzleLevelHistory = std::move(*made);
    } else {
        m_HasLevel = false;
        return false;
    }
    // Stored at once, because a generated wall is random and the player should meet the same one
    // on returning.
    SaveLevelHistory();
    return true;
}

void SwipeGame::SaveLevelHistory(bool isSave) {
    if (isSave) PlayerPrefsUtil::SetString(GameDefine::SwipeGameHistory, m_puzzleLevelHistory.ToJson());
}

std::vector<int> SwipeGame::ShuffleAnswerColors() const {
    std::vector<int> colors;
    for (int i = 0; i < kColorCount; ++i) {
        // Each index goes into a random gap of the list so far. From {1, 0}, index 2 may go to
        // place 0, 1 or 2, and place 1 gives {1, 2, 0}. After the last round every index from 0 to
        // 6 is there once.
        const int place = Rng().Range(0, static_cast<int>(colors.size()) + 1);
        colors.insert(colors.begin() + place, i);
    }
    return colors;
}

void SwipeGame::CheckCanShowDictionary() {
    // Acts only when the list holds exactly one word, the moment the button is first needed. A
    // level resumed with more words had it shown by LoadLevel.
    if (m_puzzleLevelHistory.FindWordList.size() == 1) ShowDictionaryButton(m_DictionaryBtn, true);
}

void SwipeGame::FindAnswer(const std::string& answer, const std::vector<Vector2>& tilePositions) {
    // On completion GameComplete has just deleted the save; writing it again would bring the
    // finished level back.
    if (m_GameState != GameState::Complete) SaveLevelHistory();
    CheckCanShowDictionary();
    std::vector<Vector2> targets;
    targets.reserve(answer.size());
    // The tiles' positions were taken before the wall changed, so the letters leave from where
    // they were swiped and land on the slot's cells.
    for (int i = 0; i < std::ssize(answer); ++i) targets.push_back(m_AnswerRegion->GetCellPosition(answer, i));
    m_FlyLetter->FlyLetterToAnswer(answer, tilePositions, targets, kFlyTime,
                                   {this, [this, answer] { m_AnswerRegion->FindAnswer(answer); }});
}

void SwipeGame::DropNewPuzzleLayout(const std::string& answer) {
    // The namespace must be spelled out, since the bare name would find this method and not the
    // free function that changes the history.
    const bool changed = lumi::SwipeGame::DropNewPuzzleLayout(m_puzzleLevelHistory, answer);
    // If the fall leaves no open answer that can be swiped, the wall is laid out anew. That call
    // saves and refreshes by itself, hence the early return.
    if (m_puzzleLevelHistory.GetCanPressAnswerList().empty()) return CreateNewPuzzleLayout();
    SaveLevelHistory();
    if (changed) m_LetterRegion->ChangeLayout(m_puzzleLevelHistory, false);
    RefreshHintButtons();
}

void SwipeGame::CreateNewPuzzleLayout() {
    std::vector<std::string> open;
    for (const PuzzleAnswerData* answer : m_puzzleLevelHistory.GetNotFindAnswer()) open.push_back(answer->answer);
    // An equal count is taken to mean that nothing was found since the list was made. After one
    // find out of five, 4 differs from 5 and the open answers replace the list.
    if (open.size() != m_createLayoutList.size()) m_createLayoutList = open;
    Rng().Shuffle(m_createLayoutList);
    lumi::SwipeGame::CreateNewPuzzleLayout(m_puzzleLevelHistory, m_createLayoutList, Rng());
    SaveLevelHistory();
    // A new wall may have another letter size, and the flight that follows a find has to use it.
    m_FlyLetter->m_letterSize = m_puzzleLevelHistory.LetterSize;
    m_LetterRegion->ChangeLayout(m_puzzleLevelHistory, true);
    RefreshHintButtons();
}

void SwipeGame::GameComplete() {
    // Set first, so that the FindAnswer call that follows skips its save and further swipes and
    // props are refused.
    m_GameState = GameState::Complete;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Play_SwipeGame_CompleteLevel,
                                           std::to_string(m_gamePuzzleLevel.level));
    auto& player = PlayerDataModule::Instance();
    player.ActivityCompleteLevel(kEvent);
    m_CompletePanel->Credit(static_cast<int>(m_puzzleLevelHistory.PuzzleAnswerDic.size()));
    SetPropInteractable(false);
    PlayerPrefsUtil::DeleteKey(GameDefine::SwipeGameHistory);
    // Read before the level advances, because afterwards it would name the next level and the
    // tutorial's end would go unnoticed.
    const int index = player.CurrentSwipeLevel();
    player.AdvanceActivityLevel(kEvent);
    if (index == 0) GameDefine::GuideSwipeLevel.Set(true);
    StartRoutine(ShowCompleteDialog());
}

Routine SwipeGame::ShowCompleteDialog() {
    // Leaves time for the last word's letters to fly, which takes kFlyTime, and for its bar to
    // fill before the slots are cleared.
    co_await Seconds(1.5f);
    // A player who left meanwhile is on the way out: the completion would cut the exit animation short.
    if (m_Leaving) co_return;
    const auto lights = m_AnswerRegion->GameComplete();
    PlayCompleteAni();
    co_await Seconds(0.3f + 0.6f);
    m_CompletePanel->Show({lights.begin(), lights.end()});
}

void SwipeGame::ShowDictionary(const std::string& word) {
    OpenDictionary(m_puzzleLevelHistory.FindWordList, word);
}

void SwipeGame::OnClickBack() {
    // A second press is ignored, so the exit starts and is reported once.
    if (m_Leaving) return;
    m_Leaving = true;
    m_CanvasGroup->SetBlocksRaycasts(false);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SwipeGame_Close);
    ExitGamePuzzle();
}

void SwipeGame::ExitGamePuzzle() {
    // The return to the event list hangs on the end of the exit animation, so killing m_SceneAni
    // before then would drop it as well.
    PlayExitAni(Action::Unowned([] { ReturnToEventList(); }));
}

}  // namespace lumi::SwipeGame
