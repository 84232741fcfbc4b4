#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace lumi {
class Text;
}

namespace lumi::SwipeGame {

enum class CellState { Normal, Hint, Find };

/// One letter's place in an answer slot: empty until the letter is hinted or found.
class PuzzleCell : public Component {
public:
    void SetLetter(char letter, CellState state);
    void FindCell();
    void HintCell();
    Vector2 GetTextPosition() const;
    CellState State() const { return m_CellState; }

    Ref<Node> m_Rect;
    Ref<Text> m_Text;

private:
    void PopIn(CellState state);
    void StopDoTween();

    char m_char = ' ';
    CellState m_CellState = CellState::Normal;
    Sequence m_Sequence;
};

/// 73 wide and 81 high, the size of one letter in a slot at full scale.
void BuildPuzzleCell(Node& root);

}  // namespace lumi::SwipeGame
