#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "events/line/LevelHistory.h"
#include "frame/grid/IntVector2.h"

namespace lumi {
class Button;
class Image;
class Text;
}  // namespace lumi

namespace lumi::LineGame {

/// One letter of the board: a tile that takes the colour of the word it is traced into, and pops or shakes.
class LetterCell : public Component {
public:
    /// What the pointer is tested against; smaller than the tile, so that a diagonal slip reaches no corner.
    static constexpr std::string_view kLayer = "LetterCell";
    /// The side of the template, which is scaled to the board's cells.
    static constexpr float kSide = 180;

    void Init(const LetterData& data, float size);
    /// Filled: the tile takes the colour and the letter turns white. Otherwise both take their plain colours.
    void RefreshColor(bool filled, Color color = kWhite);
    void AnswerLetter(float delay, Color color, Action callback = {});
    void AnswerRight(float delay, Color color, Action callback = {});
    void AnswerError(float delay, Action callback = {});
    /// Back to how the cell looks out of a trace: plain, or in the colour it was revealed or found in.
    void ShowResting();
    /// Stops the running animation, completing it.
    void ClearAni();
    /// A tap on a found word's cell shows that word in the dictionary, through `OpenWord`.
    void ClickEvent();

    LetterState State() const { return state; }
    IntVector2 Pos() const { return {Row, Col}; }
    bool Equals(int row, int col) const { return Row == row && Col == col; }
    bool CheckAnswer(const std::string& word) const { return Answer == word; }

    Ref<Text> LetterText;
    Ref<Button> CellBtn;
    Ref<Image> Background;
    /// The darker edge under the tile.
    Ref<Image> Lip;
    Color DefaultTextColor = Color{39 / 255.0f, 36 / 255.0f, 49 / 255.0f, 1};
    Color DefaultBackgroundColor = Color{239 / 255.0f, 239 / 255.0f, 239 / 255.0f, 1};

    int Row = 0;
    int Col = 0;
    char Letter = ' ';
    std::string Answer;
    Callback<void(const std::string&)> OpenWord;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayPop(float delay, LetterState newState, Color color, Action callback);
    void Fill(Color color);

    LetterState state = LetterState::Normal;
    /// The colour that the tile shows while filled.
    Color m_Shown = kWhite;
    Sequence sequenceAni;
};

void BuildLetterCell(Node& root);

}  // namespace lumi::LineGame
