/*
 * Runs one level of the line puzzle from loading to completion or leaving. Load chooses the level,
 * takes up or creates its history, clears the old board and starts the opening, which ends in
 * GameStart; words found by trace or hint then pass through SaveAnswer. That updates and stores
 * the history and checks for completion, which closes the board and shows the panel whose callback
 * is Load. m_CurState ties this together: it decides when tracing, props and the back key work,
 * and stops late callbacks.
 */
#include "events/line/LineGame.h"

#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "data/assets/DataManager.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/line/LetterCell.h"
#include "events/line/LineSpace.h"
#include "events/line/TextPreview.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/util/ExtensionMethod.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi::LineGame {
namespace {

constexpr ActivityType kEvent = ActivityType::WordLine;
constexpr float kLightSpeed = 3;

}  // namespace

void LineGame::Awake() {
    Instance() = this;
    Listen(EventName::UI_EVENT_BACK_ESCAPE, this, &LineGame::ClickAndroidBackBtn);
}

void LineGame::Start() {
    BindProps();
    WordOnlineBtn->AddListener({this, &LineGame::WordDictBtnClick});
    CloseBtn->AddListener({this, &LineGame::Close});
    m_MoneyButton->AddListener(Action::Unowned([] { OpenShop(); }));
    // A taller screen gives a little more of its spare height to the top than to the bottom.
    const float spare = GetNode().Size().y - Canvas::kReferenceSize.y;
    // With 200 to spare the content moves down by 50; a shorter screen makes the value negative
    // and moves it up.
    GameContent->SetAnchoredPosition(GameContent->AnchoredPosition() - Vector2(0, spare / 4));
    // Has to precede Load, whose opening animation starts from these places.
    HideFrame();
    GameCompletePanel->Init(kEvent, kLightSpeed, {this, &LineGame::Load});
    Load();
    LoadEventBackground();
}

// Serves the first level and each one after the completion panel. A scene that is closing is left
// alone.
void LineGame::Load() {
    if (m_CurState == GameState::GameClose) return;
    // Keeps tracing and props shut until GameStart.
    m_CurState = GameState::ShowTheme;
    ChooseLevel();
    GetLevelHistory();
    // The counts come from the history; the cell size follows in BuildBoard.
    m_Board.RowSize = m_LevelHistory.Row;
    m_Board.ColumnSize = m_LevelHistory.Col;

    ThemeTitle->SetText(ToUpper(m_GameLevel.themeString));
    LevelText->SetText(RunLevelTitle(kEvent));

    Finger->SetActive(false);
    m_GuideAni.Kill();
    m_PropAni.Kill();
    m_IsGuideing = false;
    IsPointCardDown = false;
    TouchSelectLetter.clear();
    // Dropping the references is enough here, because the bars are children of LineSpaceParent and
    // are cleared with it below.
    TouchSelectLineSpaceList.clear();
    m_FoundLineSpaceList.clear();
    CurTouchLetter = {};
    m_TextPreview->OnLoad();
    LetterCellArray.clear();
    for (const Ref<Node>& parent : {LetterParent, LineSpaceParent}) {
        for (int child = 0; child < parent->ChildCount(); ++child) KillTweens(parent->Child(child));
        ClearTransformChild(parent);
    }
    // Hidden until the first word is found, when SaveAnswer shows it.
    if (m_LevelHistory.AnswerList.empty()) ShowDictionaryButton(WordOnlineBtn, false);
    GameOpenAni({this, &LineGame::GameStart});
}

// Takes the player's current level. If index 40 does not exist, 39 is tried and then 0, and the
// choice is stored as the player's level. Level 0 must exist, as the last resort is used without a
// further check.
void LineGame::ChooseLevel() {
    auto& player = PlayerDataModule::Instance();
    const int index = player.CurrentLineLevel();
    const PuzzleLevel* level = DataModule::Instance().GetLineLevel(index);
    if (!level) {
        LogError("Line level is null.");
        const int previous = DataModule::Instance().GetLineLevel(index - 1) ? index - 1 : 0;
        player.SetCurrentLineLevel(previous);
        level = DataModule::Instance().GetLineLevel(previous);
    }
    m_GameLevel = *level;
}

// Takes up the saved game only if it can be read and fits this level; otherwise it lays out a new
// one and stores it at once, so that reopening gives the same board.
void LineGame::GetLevelHistory() {
    auto saved = LevelHistory::Parse(PlayerPrefsUtil::GetString(GameDefine::LineGameHistory));
    if (saved && saved->CheckLevelHistory(m_GameLevel)) {
        m_LevelHistory = std::move(*saved);
        return;
    }
    const std::vector<std::string> words = m_GameLevel.GetAnswerList();
    m_Creater.Init(words);
    m_LevelHistory = LevelHistory(m_GameLevel.level);
    m_LevelHistory.LetterDataDict = m_Creater.CalculateLayout(Rng());
    // One colour for each word, used in the order in which words are found.
    m_LevelHistory.ColorList = DataManager::GetRandomColor(static_cast<int>(m_LevelHistory.LetterDataDict.size()));
    SaveLevelHistroy();
}

void LineGame::SaveLevelHistroy() {
    PlayerPrefsUtil::SetString(GameDefine::LineGameHistory, m_LevelHistory.ToJson());
}

// Null outside the grid and for a place without a cell; before BuildBoard the grid is empty, so
// the answer is null everywhere.
LetterCell* LineGame::CellAt(int row, int col) const {
    if (row < 0 || row >= std::ssize(LetterCellArray)) return nullptr;
    const auto& cells = LetterCellArray[row];
    return col < 0 || col >= std::ssize(cells) ? nullptr : cells[col].Get();
}

// The cells in word order. An unknown word gives an empty list, and letters without a cell are
// skipped.
std::vector<Ref<LetterCell>> LineGame::CellsOf(const std::string& word) const {
    std::vector<Ref<LetterCell>> cells;
    if (const auto* letters = m_LevelHistory.LetterDataDict.Find(word)) {
        for (const LetterData& letter : *letters) {
            if (LetterCell* cell = CellAt(letter.Row, letter.Col)) cells.emplace_back(cell);
        }
    }
    return cells;
}

// Opens the board to input after the opening. Found bars are drawn here and not in BuildBoard,
// where the cells still start out to the side.
void LineGame::GameStart() {
    m_CurState = GameState::Start;
    DrawFoundBars();
    m_TextPreview->ShowPropHintWordAnser(m_LevelHistory.CurHintWordAnswer);
    SetTouchColor();
    // A saved level may already have its last word found. This completes it, which is why the
    // tutorial checks the state again.
    CheckGameOver();
    if (m_GameLevel.level == 0 && !GameDefine::GuideLineGameSuccess.Get() && m_CurState == GameState::Start) {
        m_IsGuideing = true;
        StartGuideNext();
    }
}

void LineGame::DrawFoundBars() {
    for (const std::string& word : m_LevelHistory.AnswerList) {
        const auto* letters = m_LevelHistory.LetterDataDict.Find(word);
        if (!letters || letters->empty()) continue;
        // The word's colour is read from its first letter, so the bars can be rebuilt from the
        // history alone.
        for (const auto& bar : RefreshNewLineSpace(CellsOf(word), ParseColor(letters->front().ColorStr))) {
            m_FoundLineSpaceList.push_back(bar);
        }
    }
}

// The common path for a word found by trace or by hint. The steps build on each other: the next
// touch colour depends on the new answer, the revealed letters take that colour, and the
// completion check comes last because it starts closing the board.
void LineGame::SaveAnswer(const std::string& word, Color color) {
    // Compared before the history settles its hints on this word.
    if (word == m_LevelHistory.CurHintWordAnswer) m_TextPreview->Reset();
    m_LevelHistory.SaveAnswer(word, color);
    SaveLevelHistroy();
    // Exactly one, so the button appears with the first word and is not shown anew for later ones.
    if (m_LevelHistory.AnswerList.size() == 1) ShowDictionaryButton(WordOnlineBtn, true);
    SetTouchColor();
    SetTipLetterCellColor();
    CheckGameOver();
}

void LineGame::SetTouchColor() {
    CurTouchColor = m_LevelHistory.TouchColor();
}

// Letters revealed in an unfinished word change to the new touch colour, the one that word will
// take if it is found next.
void LineGame::SetTipLetterCellColor() {
    for (const LetterData* letter : m_LevelHistory.TintRevealedLetters(CurTouchColor)) {
        if (LetterCell* cell = CellAt(letter->Row, letter->Col)) cell->RefreshColor(true, CurTouchColor);
    }
    SaveLevelHistroy();
}

void LineGame::CheckGameOver() {
    if (m_LevelHistory.IsComplete()) GameComplete();
}

// Runs once per level, as the state check turns away a second call. The reward is counted from the
// answers, and the player's level advances before the closing animation, so leaving during it does
// not lose the progress.
void LineGame::GameComplete() {
    if (m_CurState == GameState::GameComplete) return;
    auto& player = PlayerDataModule::Instance();
    player.ActivityCompleteLevel(kEvent);
    GameCompletePanel->Credit(static_cast<int>(m_LevelHistory.AnswerList.size()));
    PlaySound("level_complete_celebrate");
    m_CurState = GameState::GameComplete;
    // A prop timer still pending has nothing left to settle.
    m_PropAni.Kill();
    // With every word found, the tutorial's next step is its end.
    StartGuideNext();
    m_TextPreview->OnGameComplete();
    // Clears the stored game, so the finished board is not taken up again.
    PlayerPrefsUtil::SetString(GameDefine::LineGameHistory, {});
    player.AdvanceActivityLevel(kEvent);
    // The board stays for 1.2 s, in which the last word's animation can play; the side buttons
    // remain for the next level.
    GameCloseAni(1.2f, true, {this, &LineGame::PlayGameComplete});
}

void LineGame::PlayGameComplete() {
    GameCompletePanel->Show();
}

// The back key works only during play; while a prop animates or the board opens or closes it does
// nothing.
void LineGame::ClickAndroidBackBtn() {
    if (m_CurState != GameState::Start) return;
    PlaySound("click");
    Close();
}

// The button plays its own click.
void LineGame::Close() {
    // A second press must not start the closing again.
    if (m_CurState == GameState::GameClose) return;
    // Set first: from here on Load, Update and the prop timers leave the scene alone.
    m_CurState = GameState::GameClose;
    StopGuide();
    GameCloseAni(0.1f, false, Action::Unowned([] { ReturnToEventList(); }));
}

void LineGame::WordDictBtnClick() {
    OpenDictionary(m_LevelHistory.AnswerList);
}

void LineGame::ShowFoundWord(const std::string& word) {
    OpenDictionary(m_LevelHistory.AnswerList, word);
}

// On returning to the app, a trace that was under way is judged as if the finger had lifted, since
// the lift may have happened while the app was away.
void LineGame::OnApplicationPause(bool paused) {
    if (!paused && CurTouchLetter) ReleaseTrace();
}

}  // namespace lumi::LineGame
