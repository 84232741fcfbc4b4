#pragma once

#include "data/levels/SearchLevel.h"
#include "engine/core/Color.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace lumi {
class Text;
}

namespace lumi::SearchGame {

/// One letter of the grid. It reports a pointer that presses or enters it, and shows whether it is selected, hinted or
/// blown away.
class LetterCell : public Component, public PressHandler, public HoverHandler {
public:
    void Init(Callback<void(IntVector2)> downAction, float cellSide);
    void OnLoad(const LetterData& letterData, bool isRemove);
    /// Keeps the letter upright on a board that turns.
    void SetTextAngle(float angle);

    /// `line` is the colour of the selection that lies over a checked cell.
    void ShowCheckedUI(bool isChecked, Color line = kWhite);
    /// `dot` is the colour of the hint's dot under the cell.
    void HintLetter(bool playAni, Color dot);
    void ClearHint();
    /// The cell is part of a word just found. Gives its letter, to be copied for the flight to the list.
    Text& FindAnswer();
    /// Dims the letter and gives it, to be copied for the winnower's gust.
    Text& RemoveLetter();

    void OnPointerDown(const PointerEvent&) override { m_DownAction(m_Pos); }
    void OnPointerEnter(const PointerEvent&) override { m_DownAction(m_Pos); }

    Ref<Text> m_LetterText;

private:
    void UpdateState();
    void DoChangeAni();

    IntVector2 m_Pos;
    Callback<void(IntVector2)> m_DownAction;
    Color m_LineColor = kWhite;
    Color m_DotColor = kWhite;
    bool m_IsHint = false;
    bool m_IsChecked = false;
    bool m_IsRemove = false;
    Sequence m_Sequence;
};

void BuildLetterCell(Node& root);

}  // namespace lumi::SearchGame
