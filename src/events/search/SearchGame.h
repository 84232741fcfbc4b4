#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "events/common/TracedWord.h"
#include "events/search/LevelHistory.h"
#include "events/search/Selection.h"

namespace lumi {
class ActivityCompletePanel;
class ButtonTouchEffect;
class GridLayout;
class MoneyButton;
class PropButton;
}  // namespace lumi

namespace lumi::SearchGame {

class AnswerRegion;
class LetterCell;
class LineSpace;

using TextPreview = TracedWord;

/// Plays the word search, level after level, for as long as its scene lives. Each group of private members below has a
/// source file of its own.
class SearchGame : public Component, public Published<SearchGame> {
public:
    enum class GameState { Ready, Start, Complete, Close };

    GameState State() const { return m_GameState; }
    const PuzzleLevel& GameLevel() const { return m_GameLevel; }
    const LevelHistory& History() const { return m_LevelHistory; }
    LetterCell& CellAt(IntVector2 pos) const { return *m_AllLetterCellDic.at(pos); }

    /// The board and the list, which stand together between the top bar and the props.
    Ref<Node> m_GameContent;
    Ref<Node> m_LetterPanel;
    /// What turns: the plate and the capsules of `m_LineRegion`, and over them the cells of `m_LetterRegion`.
    Ref<Node> m_ShuffleRect;
    Ref<Node> m_LineRegion;
    Ref<Image> m_Plate;
    Ref<Node> m_LineSpaceParent;
    Ref<Node> m_LetterRegion;
    Ref<GridLayout> m_LetterGroup;
    Ref<CanvasGroup> m_LetterCanvasGroup;
    Ref<AnswerRegion> m_AnswerRegion;
    Ref<CanvasGroup> m_AnswerCanvasGroup;
    Ref<Text> m_ThemeTitle;
    Ref<TextPreview> m_TextPreview;
    Ref<Node> m_EffectParent;
    Ref<ActivityCompletePanel> m_CompletePanel;

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_WordOnlineBtn;
    Ref<Text> m_LevelText;
    Ref<MoneyButton> m_MoneyButton;
    Ref<ButtonTouchEffect> m_ShuffleBtn;
    Ref<PropButton> m_PropHintLetterBtn;
    Ref<PropButton> m_PropWinnowerBtn;
    Ref<PropButton> m_PropRocketBtn;

    Template m_LetterCellPrefab;
    Template m_LineSpacePrefab;
    Template m_EncouragePrefab;
    Template m_HintLetterEffect;
    Template m_RocketEffect;
    Template m_WinnowerEffect;

protected:
    void Awake() override;
    void Start() override;

private:
    /// The answers that one hint covers: all that begin on its cell.
    using Hint = std::vector<AnswerHistory>;

    // Loading, saving and leaving.
    void Load();
    /// Resumes the level's saved progress; true when it had to start afresh.
    bool GetLevelHistory();
    void SaveLevelHistory();
    void CalculateLayout();
    void CreateCells();
    void RestoreLines();
    LineSpace& CreateOneLineSpace(std::string_view color, IntVector2 pos);
    IntVector2 StartOf(const std::string& answer) const;
    std::vector<std::string> GetSameStartPosAnswerList(const std::string& answer, IntVector2 pos) const;
    /// An answer from that cell which is hinted and still open, or null.
    const AnswerHistory* OpenHintAt(IntVector2 pos) const;
    /// Whether drags and props are taken.
    bool IsPlayable() const { return m_GameState == GameState::Start && !m_Turn.IsActive(); }
    void GameComplete();
    void OnClickCloseBtn();

    // The drag.
    void Update() override;
    void OnDragStart(IntVector2 pos);
    void ShowCurrentLine(bool checkAnswer);
    void ShowDragString(const std::string& text);
    void RejectSelection();
    void AcceptAnswer(const std::string& answer, Direction direction);
    void SettleHintAt(IntVector2 pos);
    void PlayFindAnswerAni(const std::string& answer);
    void Praise(const std::string& answer);
    void RefreshEncourageWord(bool isLength);
    /// A copy of a cell's letter in its place, among the effects.
    Text& CopyLetter(const Text& letter);

    // The props and the turn.
    void BindProps();
    void RefreshPropButtons();
    Hint HintOneLetter();
    void UsePropHintLetter();
    void PlayOneHintLetterAni(const Hint& hint);
    void UsePropRocket();
    Routine PlayRocketAni(std::vector<Hint> hints);
    void UsePropWinnower();
    Routine PlayWinnowerAni(std::vector<IntVector2> positions);
    void OnClickShuffleBtn();
    /// Shows the board that many degrees short of where the saved state has it.
    void ShowTurn(float remainTurnAngle);

    // The scene's animations.
    void HideFrame();
    void GameOpenAni();
    void GameCloseAni();
    void GameCompleteAni();
    void ChangeLinesToLights();
    /// Replaces the running one with a sequence that takes the title and the props away.
    Sequence BeginLeaving();
    void SetTouchable(bool touchable);
    std::vector<NodeRef> Regions() const;
    std::vector<NodeRef> BottomButtons() const;

    PuzzleLevel m_GameLevel;
    LevelHistory m_LevelHistory;
    GameState m_GameState = GameState::Ready;
    float m_CellSide = 1;
    std::map<IntVector2, Ref<LetterCell>> m_AllLetterCellDic;
    /// The dots on hinted start letters.
    std::map<IntVector2, Ref<LineSpace>> m_HintLineSpaceDic;
    /// The lines over found words.
    std::vector<Ref<LineSpace>> m_AllLineSpaceList;

    /// Wrong selections since the last short praise.
    int m_ErrorNum = 0;
    bool m_IsShowMaxLenEncourage = false;
    std::string_view LastEncourageWord;

    IntVector2 m_StartPos;
    Vector2 m_StartScreenPos{0};
    double m_StartTime = 0;
    std::string m_DragString;
    /// The selected cells; empty between drags.
    std::vector<IntVector2> m_CheckedList;
    /// The capsule of the drag: the dot that it began on, or else one made for it.
    Ref<LineSpace> m_CurrentLineSpace;
    bool m_DragsHint = false;

    float m_RemainTurnAngle = 0;
    Sequence m_Turn;
    Sequence m_SceneAni;
};

void BuildSearchScene(Node& root);

}  // namespace lumi::SearchGame
