#pragma once

#include "engine/core/Color.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "events/swipe/PuzzleLevelHistory.h"
#include "events/swipe/SwipeRules.h"

namespace lumi {
class Image;
class Text;
}  // namespace lumi

namespace lumi::SwipeGame {

enum class LetterState { Normal, Hint, Press };

/// One tile of the wall. It stands for one letter record of the level in play, found by its answer and index, and
/// reports a pointer that presses or enters it. Its picture is what animates and takes touches.
class PuzzleLetter : public Component, public PressHandler, public HoverHandler {
public:
    using DragAction = Callback<void(IntVector2)>;

    void Init(const PuzzleLetterData& record, Vector2 restingPosition, float letterSize, bool canShowHint,
              DragAction onDrag);
    /// Takes the record that now stands in this tile's cell after two tiles traded letters.
    void Rebind(const PuzzleLetterData& record);
    /// Moves to where its record's cell now is; `center` makes even a tile that stays jump.
    void ChangePos(const PuzzleLetterData& record, Vector2 target, float letterSize, bool center, bool canShowHint);
    void SetLetterState(LetterState state);
    void OnCheckLetter(bool isCheck);
    void OnPressOver(PressResult result, bool isHorizontal);
    void HintLetter();
    Vector2 GetTextPosition() const;

    void PlayStartAni(int index, float step);
    void PlayExitAni(int index, float step);
    void PlaySelectAni();

    const std::string& Answer() const { return m_Answer; }
    int Index() const { return m_Index; }
    char Letter() const { return m_Letter; }
    IntVector2 Cell() const { return m_IntVector2; }
    LetterState DefaultState() const { return m_DefaultState; }

    void OnPointerDown(const PointerEvent&) override { m_OnDrag(m_IntVector2); }
    void OnPointerEnter(const PointerEvent&) override { m_OnDrag(m_IntVector2); }

    /// The picture: a face over a darker lip.
    Ref<Node> m_ImageRect;
    Ref<Image> m_Image;
    Ref<Image> m_Lip;
    Ref<Text> m_Text;
    /// Runs once, when the entry animation of this tile ends.
    Action m_LastLetterEvent;

private:
    void Show(LetterState state);
    void SetSize(float letterSize);
    void SetTouchable(bool touchable);
    Sequence StopDoTween();

    std::string m_Answer;
    int m_Index = 0;
    char m_Letter = ' ';
    IntVector2 m_IntVector2;
    Vector2 m_NowAnchorPos{0};
    float m_LetterSize = 0;
    bool m_IsHint = false;
    LetterState m_DefaultState = LetterState::Normal;
    LetterState m_State = LetterState::Normal;
    DragAction m_OnDrag;
    Sequence m_Sequence;
    Tween m_Move;
};

void BuildPuzzleLetter(Node& root);

}  // namespace lumi::SwipeGame
