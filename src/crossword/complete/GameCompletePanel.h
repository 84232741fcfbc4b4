#pragma once

#include <string>
#include <vector>

#include "data/levels/GameData.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"

namespace lumi {

class Animator;
class ButtonTouchEffect;
class Image;
class Iridel;
class LineSpaceEffect;
class ParticleSystem;
class RemindMark;
class Slider;
class Text;
class WordPassButton;

/// The crossword's level-complete screen. On a first pass it awards the points, flies the words' lights into the
/// points counter, advances the scenery's bar and opens its gift; then it offers the next level.
class GameCompletePanel : public Component {
public:
    using Lights = std::vector<Ref<LineSpaceEffect>>;

    /// `currentLevel` is the completed level's id + 1, and `extralNum` the number of bonus words found in it.
    void Show(const GameLevel& gameLevel, const GameScenery& gameScenery, int currentLevel, bool isPlayOldLevel,
              int extralNum, const Lights& lightList);
    /// Leaves without going on to the next level.
    void Close();
    /// Of the next button.
    void ControllerBtnEnable(bool state);

    Ref<Image> m_Shade;
    Ref<ParticleSystem> m_Confetti;
    Ref<Node> m_Logo;
    Ref<Text> m_TitleText;
    Ref<CanvasGroup> m_TextCG;
    Ref<ButtonTouchEffect> m_NextBtn;
    Ref<Text> m_NextBtnText;
    Ref<ParticleSystem> m_NextParticle;
    Ref<CanvasGroup> m_SceneryContainer;
    Ref<Slider> m_ScenerySlider;
    Ref<Text> m_SceneryText;
    Ref<Text> m_ProgressText;
    Ref<ParticleSystem> m_GiftParticle;
    Ref<ParticleSystem> m_GiftLightParticle;
    Ref<Animator> m_GiftAnimator;
    Ref<Node> m_GiftObj;
    Ref<Image> m_RewardImage;
    Ref<Text> m_RewardNumber;
    Ref<Iridel> m_Iridel;
    Ref<RemindMark> m_TaskCanRewardMark;
    Ref<ButtonTouchEffect> m_TaskBtn;
    Ref<ButtonTouchEffect> m_RankListBtn;
    Ref<WordPassButton> m_WordPassBtn;
    Ref<Node> m_RankRect;
    Ref<Node> m_TaskRect;
    /// The board's dictionary button, back button and coin counter, which come back while the panel shows.
    Ref<Node> m_WordOnlineRect;
    Ref<Node> m_BackRect;
    Ref<Node> m_MoneyRect;

protected:
    void Awake() override;
    void OnEnable() override { UpdateTaskMark(); }
    void Start() override;

private:
    void RecordFirstPass(const GameLevel& gameLevel, int extralNum);
    void PlayAni(const Lights& lightList);
    void ShowNextBtn();
    void ShowWordPassStartPanel();
    void OnClickNext();
    /// Ends whatever is playing, and fades the panel away. The badge goes too when the player goes on.
    void Leave(bool goingOn);
    void UpdateTaskMark();

    // What only a first pass shows: GameCompletePanel.firstPass.cpp.
    Routine MoveLightList(Lights lightList, float downTime, float oneTime, float interval);
    void DropLights(const Lights& lightList);
    void ShowProgress();
    void ShowSceneryAni();
    void GetSceneryReward();
    void ConfirmReward();
    /// The coins of a coin gift fly from its picture a moment after it opens.
    Routine DelayAddMoney();

    Vector2 m_RankPos{0};
    Vector2 m_TaskPos{0};
    Vector2 m_BackPos{0};
    Vector2 m_MoneyPos{0};
    Vector2 m_GiftPos{0};
    int m_SceneryId = 0;
    int m_CurrentLevel = 0;
    bool m_IsPlayOldLevel = false;
    bool m_IsFirstWordPass = false;
    /// The step of the show that is playing.
    Sequence m_Timeline;
};

/// The panel, hidden, filling its parent; it takes touches only on its buttons. The three nodes are the board's own:
/// the back button anchored at the left edge (shown at x 79.5) and the coin counter at the right (shown at x 0).
Placed<GameCompletePanel> MakeGameCompletePanel(const NodeRef& parent, std::string name, const NodeRef& backButton,
                                                const NodeRef& dictionaryButton, const NodeRef& coinCounter);

}  // namespace lumi
