#pragma once

#include <string>
#include <vector>

#include "data/levels/ThemeLevel.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "events/swipe/PuzzleLevelHistory.h"

namespace lumi {
class ActivityCompletePanel;
class ButtonTouchEffect;
class CanvasGroup;
class Image;
class MoneyButton;
class PropButton;
class Text;
}  // namespace lumi

namespace lumi::SwipeGame {

class AnswerRegion;
class FlyLetter;
class LetterRegion;
struct PuzzleLetterData;

/// Plays the swipe mode, level after level, for as long as its scene lives: it loads the level and its saved state,
/// keeps the swipe path, answers each find by letting the wall fall or laying it out anew, saves, runs the three props
/// and completes the level. Each group of private members below has a source file of its own.
class SwipeGame : public Component, public Published<SwipeGame> {
public:
    enum class GameState { Ready, Start, Complete };

    GameState State() const { return m_GameState; }
    PuzzleLevelHistory& History() { return m_puzzleLevelHistory; }
    const ThemeLevel& Level() const { return m_gamePuzzleLevel; }

    /// Blocks touches while a level loads and while the scene is left.
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<LetterRegion> m_LetterRegion;
    Ref<AnswerRegion> m_AnswerRegion;
    Ref<FlyLetter> m_FlyLetter;
    Ref<Text> m_LevelText;
    Ref<CanvasGroup> m_ThemeGroup;
    Ref<Text> m_ThemeText;
    Ref<Image> m_BottomImage;
    Ref<ActivityCompletePanel> m_CompletePanel;
    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<ButtonTouchEffect> m_DictionaryBtn;
    Ref<MoneyButton> m_MoneyButton;
    Ref<PropButton> m_HintLetterBtn;
    Ref<PropButton> m_HintCellBtn;
    Ref<PropButton> m_ChangeLayoutBtn;
    Ref<Node> m_GuideMask;
    Ref<Node> m_EffectParent;
    Template m_HintCellEffect;
    Template m_HintLetterEffect;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Loading, saving, completing and leaving.
    void LoadLevel();
    /// The tutorial level, or the level at the current index; false when there is none.
    bool GetGameLevel();
    /// Takes up the saved state when it fits the level; else makes a new one. True when it was new.
    bool GetLevelHistory();
    void SaveLevelHistory(bool isSave = true);
    /// The order in which the found answers' bars take the seven colours.
    std::vector<int> ShuffleAnswerColors() const;
    void CheckCanShowDictionary();
    void ShowDictionary(const std::string& word);
    Routine ShowCompleteDialog();
    void OnClickBack();
    void ExitGamePuzzle();

    // The swipe, and what a find does to the wall.
    void Update() override;
    void OnDrag(IntVector2 cell);
    void OnStartDrag(IntVector2 cell);
    void OnEnterDrag(IntVector2 cell);
    void OnDragOver();
    /// Flies the letters from the tiles' places to the slot, and saves unless the level is complete.
    void FindAnswer(const std::string& answer, const std::vector<Vector2>& tilePositions);
    void DropNewPuzzleLayout(const std::string& answer);
    void CreateNewPuzzleLayout();
    void GameComplete();

    // The props.
    void BindProps();
    void SetPropInteractable(bool interactable);
    void RefreshHintButtons();
    const PuzzleLetterData* GetOneCanHintLetter(bool isLetter) const;
    bool CheckCanUseHintLetter() const;
    void UseHintLetter();
    bool CheckCanUseHintCell() const;
    void UseHintCell();
    bool CheckCanUseChangeLayout() const;
    void UseChangeLayout();
    void PlayPropAni(Vector2 source, Vector2 target, bool isHintLetter, float flyTime, Action then);

    // The scene's animations.
    void HideFrame();
    void PlayEnterAni();
    void PlayExitAni(Action action);
    void PlayCompleteAni();
    std::vector<Ref<Node>> PropButtons() const;

    ThemeLevel m_gamePuzzleLevel;
    PuzzleLevelHistory m_puzzleLevelHistory;
    GameState m_GameState = GameState::Ready;
    bool m_HasLevel = false;
    bool m_Leaving = false;
    std::vector<std::string> m_createLayoutList;
    std::vector<IntVector2> m_pressLetterList;
    double m_StartTime = 0;
    Sequence m_SceneAni;
};

void BuildSwipeScene(Node& root);

}  // namespace lumi::SwipeGame
