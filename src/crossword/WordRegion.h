#pragma once

#include <string>
#include <vector>

#include "crossword/WordRegionBase.h"
#include "engine/core/Value.h"

namespace lumi {

class ButtonTouchEffect;
class GameCompletePanel;
class LineSpaceEffect;
class Text;

/// The level controller of the main crossword. It takes the level from the scene's route, plays a passed level again
/// without touching the current one's progress, changes the scenery when a new one begins, shows the title and the
/// back and dictionary buttons, puts the first-level guide before the judging, advances the current level and opens
/// the level-complete panel, whose next button loads the following level in the same scene.
class WordRegion : public WordRegionBase {
public:
    static constexpr Vector2 animOffset2{160, 0};
    /// From the bottom of the screen to the bottom of the wheel's area. While the first-level guide runs the area
    /// stands lower, so that the guide's tip has room above it.
    static constexpr float kWheelAreaY = 250;
    static constexpr float kGuidedWheelAreaY = 100;

    /// The level id text, from the scene's route; before the controller starts.
    void Init(const Params& param);
    /// The level-complete panel's next button.
    void LoadNextLevel() { LoadLevel(false); }
    void BackBtnClick();
    void ControllerBtnEnable(bool state);
    const std::string& LevelID() const { return m_LevelID; }

    Ref<GameCompletePanel> m_CompletePanel;
    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<ButtonTouchEffect> m_WordOnlineBtn;
    Ref<Text> m_Level;

protected:
    Judgement OnCheckAnswer(const std::string& checkWord) override;
    void FindFirstWord() override;
    Routine PlayCloseLineWordAni(bool isComplete, Action callback) override;
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnLoad() override;
    void LoadLevel(bool isFirst) override;
    void OnPlayGameComplete() override;
    void OnSaveLevelHistory(const std::string& history) override;
    std::string GetLevelHistoryString() override;
    Routine OnShowPlayGameUIAniIng(bool isFromComplete, Sequence sequence) override;
    void OnCloseGameUIAniIng(bool isToComplete, const Sequence& sequence) override;
    void AnalyticGameScenePlayLevel() override;
    void AnalyticGameSceneCompleteLevel() override;
    void AnalyticGameSceneUseRandomProp() override;
    void AnalyticGameSceneUseCustomProp() override;
    void AnalyticGameSceneUseRocketProp() override;
    void CheckBonusLimit() override;
    bool MarksLastWord() const override { return true; }
    bool ShowsPraise() const override { return m_LevelID != "1"; }

private:
    void CloseEvent();
    void ShowStartAnimationComplete();
    void FollowUp();
    void OnTipClosed();
    void OnFindLetterShow(const EventInfo& info);
    void RefreshAdState();
    void WordDictBtnClick();
    void ShoppingCartButtonClick();
    void FirstUseProp();
    bool IsGuideRunning() const;
    bool IsTipShowing() const;

    /// Empty until the route names a level; then the current one is played.
    std::string m_LevelID;
    bool m_IsFirstLoadLevel = true;
    bool m_IsChangeScenery = false;
    /// The way home has begun; a second tap of back must not start it again.
    bool m_IsLeaving = false;
    /// The follow-up of the level's start came while a tip waited for its button, and comes after it.
    bool m_FollowUpAfterTip = false;
    Vector2 m_BackBtnDefaultLPos{0};
    Vector2 m_WordOnlineBtnDefaultLPos{0};
    IntVector2 m_SpecialCell = IntVector2::down;
    std::vector<Ref<LineSpaceEffect>> m_LineSpaceEffectList;
};

/// The scene "CrossGame".
void BuildCrossGameScene(Node& root);
/// What every crossword board has, under `parent`: the board, the wheel with its preview, the side and prop buttons,
/// the bullseye's selection and the effect layers. The coin counter and the top bar are the scene's own.
void BuildBoardParts(WordRegionBase& region, const NodeRef& parent);

}  // namespace lumi
