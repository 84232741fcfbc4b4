// The three paid props, the re-layout of the board and the tutorial hand.

#include "events/line/LineGame.h"
#include "crossword/widgets/PropButton.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "events/line/LetterCell.h"
#include "events/line/LineSpace.h"
#include "events/line/TextPreview.h"
#include "frame/audio/AudioModule.h"
#include "frame/define/GameDefine.h"
#include "frame/util/ExtensionMethod.h"

namespace lumi::LineGame {
namespace {

constexpr float kShuffleTime = 0.5f;
constexpr float kHintLetterTime = 0.4f;
constexpr float kGuideStep = 0.8f;
constexpr float kGuidePause = 0.5f;

}  // namespace

// Gives each button its prop type, a check that only reads the state, and the use that changes the
// level.
void LineGame::BindProps() {
    PropShuffleBtn->AddListener(PropType::LineShuffle, {this, &LineGame::CheckCanUseShuffle},
                                {this, &LineGame::UseShuffleProp});
    PropHintLetterBtn->AddListener(PropType::LineHintLetter, {this, &LineGame::CheckCanUseHintLetter},
                                   {this, &LineGame::UseHintLetter});
    PropHintWordBtn->AddListener(PropType::LineHintWord, {this, &LineGame::CheckCanUseHintWord},
                                 {this, &LineGame::UseHintWord});
}

// Outside Start the board is opening, closing or still busy with an earlier prop.
bool LineGame::CheckCanUseShuffle() const {
    return m_CurState == GameState::Start;
}

void LineGame::UseShuffleProp() {
    PlaySound("prop_shuffle");
    Shuffle();
}

// Lays all the words out afresh and moves the existing cells to their new places, keeping what was
// found and revealed. UsePropAni is accepted as well as Start, since a word just found through a
// borrowed letter may ask for this while a letter hint is still settling.
void LineGame::Shuffle() {
    // Once the level is complete the board only waits to leave; it is not laid out again.
    if (m_CurState != GameState::Start && m_CurState != GameState::UsePropAni) return;
    m_CurState = GameState::UsePropAni;
    // A letter hint's pending timer would otherwise put the state back to Start in the middle of
    // the shuffle.
    m_PropAni.Kill();
    RecoveryLineSpace();
    for (int child = 0; child < LineSpaceParent->ChildCount(); ++child) KillTweens(LineSpaceParent->Child(child));
    ClearTransformChild(LineSpaceParent);
    m_FoundLineSpaceList.clear();

    std::vector<std::vector<Ref<LetterCell>>> noted;
    // CellsOf goes through the old positions and the old grid, so the cells must be noted before
    // either is overwritten below.
    for (const auto& [word, letters] : m_LevelHistory.LetterDataDict) noted.push_back(CellsOf(word));
    // The new layout may list its words in another order; this list finds the noted cells by word.
    const std::vector<std::string> order = m_LevelHistory.LetterDataDict.Keys();

    m_Creater.Init(m_GameLevel.GetAnswerList());
    const Layout layout = m_Creater.CalculateLayout(Rng());
    LetterCellArray.assign(m_Board.RowSize, std::vector<Ref<LetterCell>>(m_Board.ColumnSize));
    m_Board = LineBoard::Measure(LetterParent->Size(), m_Board.RowSize, m_Board.ColumnSize);

    for (const auto& [word, placed] : layout) {
        auto& letters = m_LevelHistory.LetterDataDict.At(word);
        const auto& cells = noted[std::ranges::find(order, word) - order.begin()];
        // Only row and column are taken over. State and colour stay as they were, so found words
        // and revealed letters keep their look.
        for (std::size_t i = 0; i < letters.size() && i < placed.size(); ++i) {
            LetterData& letter = letters[i];
            letter.Row = placed[i].Row;
            letter.Col = placed[i].Col;
            // A letter without a cell still gets its new position in the history.
            if (i >= cells.size() || !cells[i]) continue;
            LetterCell& cell = *cells[i];
            cell.ClearAni();
            cell.Init(letter, m_Board.LetterScale);
            Node& node = cell.GetNode();
            KillTweens(node);
            // A full turn, which leaves the cell at the angle it had.
            RotateTo(node, node.Rotation() + 360, kShuffleTime);
            MoveTo(node, Space::Anchored, CellPositionOf(letter.Row, letter.Col), kShuffleTime);
            if (letter.Row < m_Board.RowSize && letter.Col < m_Board.ColumnSize) {
                LetterCellArray[letter.Row][letter.Col] = cells[i];
            }
        }
    }
    // Saved before the cells arrive, so leaving during the animation still keeps the new layout.
    SaveLevelHistroy();
    // The wait equals the move time, because bars are placed from the cells' current positions and
    // need them at rest.
    m_PropAni = DelayedCall(kShuffleTime, {this, &LineGame::EndShuffle});
}

// Close does not stop the timer that leads here; the state check keeps a closing board from being
// reopened. The guide is rebuilt because its finger positions belong to the old layout.
void LineGame::EndShuffle() {
    if (m_CurState != GameState::UsePropAni) return;
    m_CurState = GameState::Start;
    DrawFoundBars();
    StartGuideNext();
}

// Picks the word for a letter hint: first the one the word hint shows, then the one that letter
// hints have begun. With the word hint on CAT and letters begun in DOG, the next letter goes to
// CAT. A word already found is passed over; an empty result means a free choice.
std::string LineGame::HintLetterTarget() const {
    const auto isOpen = [this](const std::string& word) {
        return m_LevelHistory.LetterDataDict.Contains(word) && !m_LevelHistory.IsFound(word);
    };
    if (isOpen(m_LevelHistory.CurHintWordAnswer)) return m_LevelHistory.CurHintWordAnswer;
    if (isOpen(m_LevelHistory.CurHintLetterAnswer)) return m_LevelHistory.CurHintLetterAnswer;
    return {};
}

// The counterpart for the word hint: it prefers the word in which letters are already revealed, so
// both hints help with the same word.
std::string LineGame::HintWordTarget() const {
    const auto isOpen = [this](const std::string& word) {
        return m_LevelHistory.LetterDataDict.Contains(word) && !m_LevelHistory.IsFound(word);
    };
    if (isOpen(m_LevelHistory.CurHintLetterAnswer)) return m_LevelHistory.CurHintLetterAnswer;
    return {};
}

// Mirrors the choice that UseHintLetter makes, but leaves the random pick to the use.
bool LineGame::CheckCanUseHintLetter() const {
    return m_CurState == GameState::Start && (!HintLetterTarget().empty() || !GetNoAnswerList().empty());
}

// Reveals the next plain letter of the target. In a three-letter word the first two uses mark
// single letters; the third reaches the last letter, so the word counts as found and goes through
// SaveAnswer like a traced one.
void LineGame::UseHintLetter() {
    std::string target = HintLetterTarget();
    if (target.empty()) {
        const std::vector<std::string> open = GetNoAnswerList();
        if (open.empty()) return;
        target = Rng().Pick(open);
    }
    LetterData* letter = m_LevelHistory.NextHiddenLetter(target);
    LetterCell* cell = letter ? CellAt(letter->Row, letter->Col) : nullptr;
    if (!cell) return;
    // Copied, because SaveAnswer moves CurTouchColor on to the next word's colour.
    const Color color = CurTouchColor;
    // Compares addresses: the pointer leads into the same stored letters.
    const bool isLast = letter == &m_LevelHistory.LetterDataDict.At(target).back();

    if (isLast) {
        SaveAnswer(target, color);
        // The word's other letters show their colour already; now they are found too.
        for (const LetterData& data : m_LevelHistory.LetterDataDict.At(target)) {
            LetterCell* other = CellAt(data.Row, data.Col);
            // The cell just revealed is left out, as AnswerRight below brings it to its found
            // look.
            if (other && other != cell) other->Init(data, m_Board.LetterScale);
        }
        // The cells are looked up when this runs, not when it is made. The bars come before the
        // possible shuffle, which clears them and has EndShuffle draw them again.
        const Action settle{this, [this, target, color] {
                                const auto word = CellsOf(target);
                                for (const auto& bar : RefreshNewLineSpace(word, color)) {
                                    m_FoundLineSpaceList.push_back(bar);
                                }
                                ShuffleIfBorrowed(target, word);
                            }};
        DelayedCall(0.01f,
                    {cell, [cell = Ref<LetterCell>(cell), color, settle] { cell->AnswerRight(0, color, settle); }});
    } else {
        // Remembered so that the next letter hint goes on with this word instead of picking
        // another.
        m_LevelHistory.CurHintLetterAnswer = target;
        // The next hint takes the first letter still plain, so this change is what moves it along.
        letter->State = LetterState::LetterShow;
        letter->ColorStr = ColorText(color);
        SaveLevelHistroy();
        cell->AnswerLetter(0.02f, color);
    }
    PlaySound("prop_letter");
    // SaveAnswer may have ended the level; overwriting that state would open the board to input
    // again.
    if (m_CurState == GameState::GameComplete) return;
    m_CurState = GameState::UsePropAni;
    m_PropAni.Kill();
    // Gives the board back only if nothing else, such as Close, has changed the state meanwhile.
    m_PropAni = DelayedCall(kHintLetterTime, {this, [this] {
                                                  if (m_CurState == GameState::UsePropAni)
                                                      m_CurState = GameState::Start;
                                              }});
}

// One word hint at a time: while a hinted word is recorded, the prop cannot be used again.
bool LineGame::CheckCanUseHintWord() const {
    return m_CurState == GameState::Start && m_LevelHistory.CurHintWordAnswer.empty() &&
           (!HintWordTarget().empty() || !GetNoAnswerList().empty());
}

void LineGame::UseHintWord() {
    std::string target = HintWordTarget();
    if (target.empty()) {
        const std::vector<std::string> open = GetNoAnswerList();
        if (open.empty()) return;
        target = Rng().Pick(open);
    }
    // Stored before it is shown; GameStart shows it again when a saved level is taken up.
    m_LevelHistory.CurHintWordAnswer = target;
    SaveLevelHistroy();
    m_TextPreview->ShowPropHintWordAnser(m_LevelHistory.CurHintWordAnswer);
    PlaySound("prop_word");
}

// Shows the finger tracing the first open word, over and over, or ends the tutorial for good when
// none is left. It is called again after each trace, after a shuffle and on completion.
void LineGame::StartGuideNext() {
    if (!m_IsGuideing) return;
    m_GuideAni.Kill();
    const std::vector<std::string> open = GetNoAnswerList();
    if (open.empty()) {
        Finger->SetActive(false);
        m_IsGuideing = false;
        GameDefine::GuideLineGameSuccess.Set(true);
        return;
    }
    // Kept as a member so that StopGuide can return these cells to rest.
    CurGuideLetterCell = CellsOf(open.front());
    if (CurGuideLetterCell.empty()) return;

    const auto colorCell = [this](const Ref<LetterCell>& cell) {
        return Action{this, [this, cell] {
                          if (cell) cell->RefreshColor(true, CurTouchColor);
                      }};
    };
    m_GuideAni = Sequence(this);
    m_GuideAni
        .AppendCallback({this,
                         [this] {
                             // The start position is read on each loop, but the moves below take
                             // their targets now. Cells that move therefore need a new sequence.
                             Finger->SetPosition(CurGuideLetterCell.front()->GetNode().Position());
                             Finger->SetActive(true);
                         }})
        .AppendInterval(kGuidePause)
        .AppendCallback(colorCell(CurGuideLetterCell.front()));
    // The first cell is coloured already. Four letters take 0.5 + 3 × 0.8 + 0.5 = 3.4 s a round.
    for (std::size_t i = 1; i < CurGuideLetterCell.size(); ++i) {
        m_GuideAni.Append(MoveTo(Finger, Space::World, CurGuideLetterCell[i]->GetNode().Position(), kGuideStep))
            .AppendCallback(colorCell(CurGuideLetterCell[i]));
    }
    m_GuideAni.AppendInterval(kGuidePause)
        .AppendCallback({this,
                         [this] {
                             for (const auto& cell : CurGuideLetterCell) {
                                 if (cell) cell->ShowResting();
                             }
                         }})
        .SetLoops(kForever)
        .SetId("GuideAni");
}

// Interrupts the guide without ending it: m_IsGuideing stays set, so StartGuideNext can resume
// after the trace.
void LineGame::StopGuide() {
    if (!m_IsGuideing) return;
    for (const auto& cell : CurGuideLetterCell) {
        if (cell) cell->ShowResting();
    }
    Finger->SetActive(false);
    m_GuideAni.Kill();
}

}  // namespace lumi::LineGame
