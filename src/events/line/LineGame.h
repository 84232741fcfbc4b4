#pragma once

#include <string>
#include <vector>

#include "data/levels/ThemeLevel.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "events/line/LevelHistory.h"
#include "events/line/LineBoard.h"
#include "events/line/LineLayoutCreater.h"

namespace lumi {
class ActivityCompletePanel;
class ButtonTouchEffect;
class CanvasGroup;
class MoneyButton;
class ParticleSystem;
class PropButton;
class Text;
}  // namespace lumi

namespace lumi::LineGame {

class LetterCell;
class LineSpace;
class TextPreview;

enum class GameState { ShowTheme = 0, Start = 1, UsePropAni = 2, GameComplete = 3, GameClose = 4 };

/// Plays the line mode, level after level, for as long as its scene lives: the player traces each word of a theme
/// through side-touching cells of the board. Each group of private members below has a source file of its own.
class LineGame : public Component, public Published<LineGame> {
public:
    GameState CurState() const { return m_CurState; }
    const LevelHistory& History() const { return m_LevelHistory; }
    const PuzzleLevel& Level() const { return m_GameLevel; }
    /// Null where the board has no letter.
    LetterCell* CellAt(int row, int col) const;
    bool IsGuideing() const { return m_IsGuideing; }

    /// Loads the current level; also what the event-complete panel's button does.
    void Load();

    // The props' checks and effects.
    bool CheckCanUseShuffle() const;
    void UseShuffleProp();
    bool CheckCanUseHintLetter() const;
    void UseHintLetter();
    bool CheckCanUseHintWord() const;
    void UseHintWord();
    /// Lays the board out anew, keeping what has been found and revealed.
    void Shuffle();
    std::vector<std::string> GetNoAnswerList() const { return m_LevelHistory.GetNoAnswerList(); }

    /// The theme, the preview and the board.
    Ref<Node> GameContent;
    /// The glass behind the board, which goes with the cells.
    Ref<CanvasGroup> BoardPlate;
    Ref<Node> LetterParent;
    Ref<Node> LineSpaceParent;
    Ref<TextPreview> m_TextPreview;
    Ref<ButtonTouchEffect> CloseBtn;
    Ref<ButtonTouchEffect> WordOnlineBtn;
    Ref<PropButton> PropShuffleBtn;
    Ref<PropButton> PropHintLetterBtn;
    Ref<PropButton> PropHintWordBtn;
    /// The ribbon of the theme title, which rests at (0, 0) of its parent.
    Ref<Node> ThemeRoot;
    Ref<Text> ThemeTitle;
    Ref<Text> LevelText;
    Ref<Node> Bottom;
    Ref<MoneyButton> m_MoneyButton;
    Ref<Node> Finger;
    Ref<ActivityCompletePanel> GameCompletePanel;
    Ref<ParticleSystem> TouchLetterParticle;

    Template LetterCellPrefab;
    Template LineSpacePrefab;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // Loading, saving, finding and leaving.
    void ChooseLevel();
    void GetLevelHistory();
    void SaveLevelHistroy();
    void GameStart();
    void SaveAnswer(const std::string& word, Color color);
    void SetTouchColor();
    void SetTipLetterCellColor();
    void CheckGameOver();
    void GameComplete();
    void PlayGameComplete();
    void Close();
    void ClickAndroidBackBtn();
    void WordDictBtnClick();
    /// Opens the dictionary at a found word.
    void ShowFoundWord(const std::string& word);
    /// The cells at the word's letters, in letter order.
    std::vector<Ref<LetterCell>> CellsOf(const std::string& word) const;
    void DrawFoundBars();

    // The trace.
    void ShootRayCheckLetter();
    void SetSelectLetter(LetterCell& cell);
    Routine RemoveLetterAni(std::size_t keep);
    void SetTextPreview();
    void ReleaseTrace();
    void DoCheckAnswer();
    void RecoveryLineSpace();
    std::vector<Ref<LineSpace>> RefreshNewLineSpace(const std::vector<Ref<LetterCell>>& path, Color color);
    /// Lays the board out anew once the first cell of a word traced through other words' cells has popped.
    void ShuffleIfBorrowed(const std::string& word, const std::vector<Ref<LetterCell>>& cells);

    // The props, the re-layout and the tutorial.
    void BindProps();
    std::string HintLetterTarget() const;
    std::string HintWordTarget() const;
    void EndShuffle();
    void StartGuideNext();
    void StopGuide();

    // The scene's animations.
    void HideFrame();
    void GameOpenAni(Action callback);
    void BuildBoard();
    void GameCloseAni(float delay, bool isComplete, Action callback);
    Vector2 CellPositionOf(int row, int col) const { return m_Board.CellPosition(row, col); }

    PuzzleLevel m_GameLevel;
    LevelHistory m_LevelHistory;
    LineLayoutCreater m_Creater;
    GameState m_CurState = GameState::ShowTheme;
    LineBoard m_Board;
    std::vector<std::vector<Ref<LetterCell>>> LetterCellArray;
    std::vector<Ref<LetterCell>> TouchSelectLetter;
    std::vector<Ref<LineSpace>> TouchSelectLineSpaceList;
    /// The bars of found words.
    std::vector<Ref<LineSpace>> m_FoundLineSpaceList;
    Ref<LetterCell> CurTouchLetter;
    bool IsPointCardDown = false;
    float MousePressTime = 0;
    Color CurTouchColor = kWhite;
    bool m_IsGuideing = false;
    std::vector<Ref<LetterCell>> CurGuideLetterCell;
    Sequence m_GuideAni;
    Sequence m_OpenAni;
    Sequence m_CloseAni;
    /// What brings a prop's effect back to `Start`.
    Tween m_PropAni;
};

void BuildLineScene(Node& root);

}  // namespace lumi::LineGame
