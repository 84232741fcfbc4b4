#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "events/common/WordReach.h"
#include "events/swipe/PuzzleLevelHistory.h"

namespace lumi {
class Button;
class Image;
class LineSpaceEffect;
class ParticleSystem;
class Text;
}  // namespace lumi

namespace lumi::SwipeGame {

class PuzzleCell;

/// The colour of each of the seven places of a level's colour order.
Color SlotColor(int colorIndex);

/// One answer's slot above the wall: a cell for each letter until the word is found, then the word on a bar of colour.
class PuzzleLineWord : public Component {
public:
    /// A found answer's bar shows the colour of that index (`SlotColor`).
    void SetAnswer(const PuzzleAnswerData& record, Vector2 size, float scale, bool canPress, int colorIndex);
    /// The flying letters have arrived; the bar takes the colour of that index.
    void FindAnswer(int colorIndex);
    void HintCell(int index);
    /// In the world; the slot's centre for an index outside the word.
    Vector2 GetTextPosition(int index) const;
    void ShowAnswerRepeatAni();
    /// Shrinks the bar into a light, which it hands over for the event-complete panel.
    Ref<LineSpaceEffect> PlayCompleteAni();
    void OnClickAnswerBtn();

    const std::string& Answer() const { return m_Answer; }
    bool IsFind() const { return m_IsFind; }

    Template m_PuzzleCell;
    Ref<Node> m_Rect;
    Ref<Node> m_Scaler;
    Ref<Node> m_Grid;
    Ref<Node> m_OutLineNumGo;
    Ref<Text> m_NumText;
    Ref<Node> m_FindContent;
    Ref<Image> m_AnswerBG;
    Ref<Text> m_AnswerText;
    Ref<Button> m_AnswerBtn;
    /// Takes the touches around the found answer, so that it can be pressed as a larger button can.
    Ref<WordReach> m_Reach;
    Ref<ParticleSystem> m_Particle;
    Ref<LineSpaceEffect> m_LineSpaceEffect;
    /// A tap on the found answer shows it in the dictionary.
    Callback<void(const std::string&)> m_OnOpenWord;

protected:
    void Start() override;

private:
    void TakeColor(int colorIndex);
    void PlayShowAni();

    std::string m_Answer;
    bool m_IsFind = false;
    std::vector<Ref<PuzzleCell>> m_PuzzleCells;
    int m_ColorIndex = 0;
    Sequence m_Sequence;
};

void BuildPuzzleLineWord(Node& root);

}  // namespace lumi::SwipeGame
