/*
 * Runs the word search scene from its opening to its closing and keeps the progress in the player
 * prefs. `Start` wires the buttons and calls `Load`, which picks the player's current level,
 * resumes the saved progress if it fits, rebuilds the board and plays the opening. `GameComplete`
 * books the result and clears the save; the completion panel holds `Load` as its callback, which
 * leads on to the next level. `m_GameState` governs the steps: `Load` does nothing after Close,
 * and Complete stops further saves. Cells, lines and hint dots are restored from `m_LevelHistory`,
 * so it has to be settled before they are made.
 */
#include "events/search/SearchGame.h"

#include "crossword/widgets/MoneyButton.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/search/AnswerRegion.h"
#include "events/search/LetterCell.h"
#include "events/search/LineSpace.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/effects/EncourageEffect.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/util/ExtensionMethod.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi::SearchGame {
namespace {

constexpr ActivityType kEvent = ActivityType::WordSearch;
constexpr float kLightSpeed = 3;
/// How long the solved board stays.
constexpr float kSolvedTime = 1.5f;
/// Half the praise banner at its largest, and a little air under it.
constexpr float kPraiseReach = 66;

}  // namespace

void SearchGame::Awake() {
    Instance() = this;
    Listen(EventName::UI_EVENT_BACK_ESCAPE, this, &SearchGame::OnClickCloseBtn);
}

void SearchGame::Start() {
    m_CloseBtn->AddListener({this, &SearchGame::OnClickCloseBtn});
    m_MoneyButton->AddListener({this, [] {
                                    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_ShopCart_SearchGame);
                                    OpenShop();
                                }});
    m_WordOnlineBtn->AddListener({this, [this] {
                                      AnalyticsManager::Instance().SendEvent(
                                          AnalyticsEvents::Click_SearchGame_Dictionary);
                                      // The list is read when the button is clicked, so it holds
                                      // the words found up to then and not those known at `Start`.
                                      OpenDictionary(m_LevelHistory.m_FindWordList);
                                  }});
    BindProps();
    // Has to come before `Load`, which ends by playing the opening animation.
    HideFrame();
    m_CompletePanel->Init(kEvent, kLightSpeed, {this, &SearchGame::Load});
    Load();
    LoadEventBackground();
}

void SearchGame::Load() {
    // The completion panel also calls this. Without the test a call that comes after closing would
    // set the state back to Ready and build a new board.
    if (m_GameState == GameState::Close) return;
    m_GameState = GameState::Ready;
    m_ErrorNum = 0;
    m_IsShowMaxLenEncourage = false;
    m_CheckedList.clear();

    auto& player = PlayerDataModule::Instance();
    auto level = DataModule::Instance().GetSearchLevel(player.CurrentSearchLevel());
    // An index without a level, for instance one past the last, sends the player back to index 0.
    // That level is not tested again, so it must exist.
    if (!level) {
        LogWarning("There is no word search at index {}; starting over", player.CurrentSearchLevel());
        player.SetCurrentSearchLevel(0);
        level = DataModule::Instance().GetSearchLevel(0);
    }
    m_GameLevel = std::move(level).value();
    // True means a fresh start, so resuming a half-played level does not count as another play.
    if (GetLevelHistory()) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Play_SearchGame_Level,
                                               std::to_string(m_GameLevel.level));
    }
    m_ThemeTitle->SetText(ToUpper(m_GameLevel.themeString));
    m_LevelText->SetText(RunLevelTitle(kEvent));

    for (const NodeRef& region : Regions()) region->SetActive(true);
    // Comes before the cells and lines, because both are made with the `m_CellSide` that it sets.
    CalculateLayout();
    CreateCells();
    RestoreLines();
    // With nothing left to turn, the board stands at its saved angle at once.
    ShowTurn(0);
    m_TextPreview->OnLoad();
    const LineWord::ClickAction lookUp{
        this, [this](const std::string& word) { OpenDictionary(m_LevelHistory.m_FindWordList, word); }};
    m_AnswerRegion->OnLoad(m_LevelHistory, m_GameLevel.m_ModeState, lookUp, *m_MoneyButton);
    GameOpenAni();
}

bool SearchGame::GetLevelHistory() {
    auto saved = LevelHistory::Parse(PlayerPrefsUtil::GetString(GameDefine::SearchGameHistory));
    // Progress is used only if it parses and belongs to the level just loaded. Otherwise a new
    // history is made and saved straight away, replacing what was stored.
    const bool resumes = saved && saved->CheckLevelHistory(m_GameLevel);
    m_LevelHistory = resumes ? std::move(*saved) : LevelHistory(m_GameLevel);
    if (!resumes) SaveLevelHistory();
    return !resumes;
}

void SearchGame::SaveLevelHistory() {
    // A solved level has been cleared for the next one.
    if (m_GameState == GameState::Complete) return;
    PlayerPrefsUtil::SetString(GameDefine::SearchGameHistory, m_LevelHistory.ToShortString());
}

void SearchGame::CalculateLayout() {
    const BoardLayout layout(m_GameLevel.Size);
    m_CellSide = layout.cellSide;
    // Cells and capsules lie in separate layers. Both get the same place and size, so a position
    // worked out from a cell means the same spot in either.
    for (const NodeRef& layer : {NodeRef(m_LetterGroup), NodeRef(m_LineSpaceParent)}) {
        layer->SetAnchoredPosition({0, -layout.margin});
        layer->SetSizeDelta(layout.gridSize);
    }
    // `Size` is (rows, columns), so `y` is the number of columns.
    m_LetterGroup->SetColumns(m_GameLevel.Size.y);
    m_LetterGroup->SetCellSize(Vector2(m_CellSide));

    // What a taller screen or a lower board leaves over is shared between the top and the bottom.
    const float boardHeight = layout.gridSize.y + 2 * layout.margin;
    // On a screen of the reference height, a board 874 high leaves 974 - 874 = 100 spare, and the
    // content moves down by 50. A board of the full 974 leaves nothing and stays put.
    const float spare = GetNode().Size().y - Canvas::kReferenceSize.y + LetterPanelHeight - boardHeight;
    m_GameContent->SetAnchoredPosition({0, -spare / 2});
    m_LetterPanel->SetSizeDelta({LetterPanelWidth, boardHeight});

    // The praise banner stands half a world unit under the traced word and drops further as it fades: the word stands
    // high enough for the banner to clear the cells at its largest and to the end of its drop.
    const float worldUnit = GetNode().Size().y / Screen::kWorldHeight;
    const float below = worldUnit * (0.5f + EncourageEffect::kDropDistance);
    // The panel's top is one margin above the first row of cells. Taking the margin off makes the
    // height count from the cells themselves.
    m_TextPreview->GetNode().SetAnchoredPosition({0, below + kPraiseReach - layout.margin});
}

void SearchGame::CreateCells() {
    ClearTransformChild(m_LetterGroup);
    m_AllLetterCellDic.clear();
    for (const auto& [pos, letter] : m_GameLevel.AllLetterDataDic) {
        // Null for a cell that has no such record; that cell is then loaded as not removed.
        const LetterHistory* filler = m_LevelHistory.GetRemainLetter(pos);
        auto& cell = Instantiate<LetterCell>(m_LetterCellPrefab, m_LetterGroup);
        cell.Init({this, &SearchGame::OnDragStart}, m_CellSide);
        cell.OnLoad(letter, filler && filler->m_IsRemove);
        m_AllLetterCellDic[pos] = cell;
    }
}

void SearchGame::RestoreLines() {
    ClearTransformChild(m_LineSpaceParent);
    m_HintLineSpaceDic.clear();
    m_AllLineSpaceList.clear();
    // A found word gets its whole line, and a word that is only hinted gets a dot on its first
    // cell. Answers can share a start cell, so the dots are kept by cell: a second hinted word
    // finds the dot there and adds none.
    for (const auto& [word, answer] : m_LevelHistory.m_AllAnswerDic) {
        const IntVector2 start = StartOf(word);
        if (answer.m_IsShow) {
            LineSpace& line = CreateOneLineSpace(answer.m_Color, start);
            // The length is counted in steps between cells, so a word of five letters spans four.
            line.ShowAnswerLine(m_GameLevel.AllAnswerDataDic.At(word).m_Direction, std::ssize(word) - 1, false);
            m_AllLineSpaceList.emplace_back(line);
        } else if (answer.m_IsHint && !m_HintLineSpaceDic.contains(start)) {
            CellAt(start).HintLetter(false, LineColor(answer.m_Color));
            // The dot has already grown into the line of another word from this cell.
            if (m_LevelHistory.CheckIsExistHintShow(GetSameStartPosAnswerList(word, start))) continue;
            m_HintLineSpaceDic[start] = CreateOneLineSpace(answer.m_Color, start);
        }
    }
}

LineSpace& SearchGame::CreateOneLineSpace(std::string_view color, IntVector2 pos) {
    auto& line = Instantiate<LineSpace>(m_LineSpacePrefab, m_LineSpaceParent);
    line.SetStartPos(pos, LineColor(color), m_CellSide);
    return line;
}

IntVector2 SearchGame::StartOf(const std::string& answer) const {
    // The answer must belong to the loaded level. Its first letter's cell is where its line or dot
    // begins.
    return m_GameLevel.AllAnswerDataDic.At(answer).LetterDatas.front();
}

std::vector<std::string> SearchGame::GetSameStartPosAnswerList(const std::string& answer, IntVector2 pos) const {
    std::vector<std::string> words = m_GameLevel.AllAnswerDataDic.Keys();
    // Keeps the other answers that begin at `pos`; the given answer is dropped before its start is
    // looked up.
    std::erase_if(words, [&](const std::string& word) { return word == answer || StartOf(word) != pos; });
    return words;
}

const AnswerHistory* SearchGame::OpenHintAt(IntVector2 pos) const {
    // No answer is left out here, so every one that begins on the cell is considered.
    return m_LevelHistory.CheckIsHintAgain(GetSameStartPosAnswerList({}, pos));
}

void SearchGame::GameComplete() {
    // Set before the save is cleared, so that a later `SaveLevelHistory` cannot bring the solved
    // level back.
    m_GameState = GameState::Complete;
    PlayerDataModule::Instance().ActivityCompleteLevel(kEvent);
    m_CompletePanel->Credit(static_cast<int>(m_AllLineSpaceList.size()));
    PlayerDataModule::Instance().AdvanceActivityLevel(kEvent);
    PlayerPrefsUtil::SetString(GameDefine::SearchGameHistory, {});
    // All progress is booked before this pause, so leaving during the 1.5 seconds does not lose
    // the result. `m_GameLevel` still holds the solved level, which the event below reports.
    m_SceneAni = Sequence(this).AppendInterval(kSolvedTime).AppendCallback({this, &SearchGame::GameCompleteAni});
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Play_SearchGame_CompleteLevel,
                                           std::to_string(m_GameLevel.level));
}

void SearchGame::OnClickCloseBtn() {
    // The back key may come again while the scene is on its way out.
    if (m_GameState == GameState::Close) return;
    // Set before the closing animation begins, so that drags and props are refused while it plays.
    m_GameState = GameState::Close;
    GameCloseAni();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SearchGame_Close);
}

}  // namespace lumi::SearchGame
