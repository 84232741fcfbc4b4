/*
 * Shows one letter of an answer slot, which stays hidden at text scale 0 until it is hinted or
 * found. SetLetter puts a cell straight into a state, while FindCell and HintCell go through
 * PopIn, which animates the letter in. The text node is scaled and not switched off, so
 * GetTextPosition works for a hidden letter too.
 */
#include "events/swipe/PuzzleCell.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin/Pieces.h"

namespace lumi::SwipeGame {

void PuzzleCell::SetLetter(char letter, CellState state) {
    m_char = letter;
    m_CellState = state;
    m_Text->SetText(std::string(1, letter));
    m_Text->SetColor(state == CellState::Hint ? skin::kTeal : skin::kInk);
    m_Text->GetNode().SetLocalScale(state == CellState::Normal ? 0 : 1);
}

void PuzzleCell::FindCell() {
    PopIn(CellState::Find);
}

void PuzzleCell::HintCell() {
    PopIn(CellState::Hint);
}

// Starting again from scale 0 lets a cell that already shows a teal hint pop once more, in ink,
// when its letter is found.
void PuzzleCell::PopIn(CellState state) {
    StopDoTween();
    m_CellState = state;
    m_Text->SetColor(state == CellState::Hint ? skin::kTeal : skin::kInk);
    m_Sequence = Sequence(this).Append(ScaleTo(m_Text, 1, 0.3f).SetEase(Ease::OutBack));
}

void PuzzleCell::StopDoTween() {
    m_Sequence.Kill();
    m_Text->GetNode().SetLocalScale(0);
}

Vector2 PuzzleCell::GetTextPosition() const {
    return m_Text->GetNode().Position();
}

void BuildPuzzleCell(Node& root) {
    auto& cell = root.Add<PuzzleCell>();
    cell.m_Rect = Placed(root).Size(73, 81);
    const auto back = skin::Card(root, "Back", skin::kSand, 14).Stretch(4, 4, 4, 4);
    // Sand on the cream card is faint; the rim shows where each letter will go.
    skin::Border(back, "Rim", skin::kInk.WithAlpha(0.55f), 14, 3);
    cell.m_Text = skin::Label(root, "Text", skin::kHeading.Sized(52).Overflowing()).Stretch();
}

}  // namespace lumi::SwipeGame
