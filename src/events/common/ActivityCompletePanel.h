#pragma once

#include <vector>

#include "data/records/Activity.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class Iridel;
class LineSpaceEffect;
class ParticleSystem;
class Slider;
class Text;

/// What follows each level of an event: it adds the level's points, shows how far the run has come, pays the event's
/// reward at its end, and leads on to the next level or back to the event list. Every event scene holds one, hidden.
class ActivityCompletePanel : public Component {
public:
    using LightList = std::vector<Ref<LineSpaceEffect>>;

    /// `lightSpeed` is in world units a second; `nextAction` loads the run's next level.
    void Init(ActivityType activityType, float lightSpeed, Action nextAction);
    /// Adds the points of a level that `ActivityCompleteLevel` has just counted, and pays the event's reward when the
    /// level ends the run. Called in the same frame as the count, so that leaving the scene before the panel shows, or
    /// a kill, loses nothing.
    void Credit(int count);
    /// Shows what `Credit` stored: the points count up into the counter, step by step without lights.
    void Show(LightList lightList = {});

    Ref<Node> m_Logo;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<CanvasGroup> m_TextCG;
    Ref<CanvasGroup> m_SliderParentCG;
    Ref<Slider> m_Slider;
    Ref<Text> m_ProgressText;
    Ref<CanvasGroup> m_RewardCG;
    Ref<Node> m_RewardRect;
    Ref<Node> m_RewardCoinObj;
    Ref<Node> m_RewardBigCoinObj;
    Ref<Node> m_RewardHintObj;
    Ref<Node> m_RewardSaleObj;
    Ref<Text> m_RewardNumText;
    Ref<Iridel> m_Iridel;
    Ref<ButtonTouchEffect> m_NextBtn;
    Ref<Text> m_NextText;
    Ref<ParticleSystem> m_NextParticle;

protected:
    void Awake() override;

private:
    void ShowProgress(int passed);
    void ConfirmReward();
    void ShowRewardPicture();
    void PlayAni(LightList lightList);
    Routine MoveLightList(LightList lightList, float interval);
    void DropLights(const LightList& lightList);
    void ShowReward();
    void ShowNextBtn();
    void OnClickNextBtn();
    /// Sends the reward's coins to the counter, and gives the time to leave them for it.
    float ShowRewardAni();

    ActivityInfo m_ActivityInfo;
    float m_LightSpeed = 1;
    Action m_NextAction;
    bool m_CanReward = false;
    bool m_HasConsumables = false;
    bool m_HasSale = false;
    int m_RewardCoinsNum = 0;
    int m_PassLevel = 0;
    /// Credited and not yet counted up on the counter.
    int m_Points = 0;
};

/// Fills its parent. Make it before the top bar, whose buttons stay in use over it.
Placed<ActivityCompletePanel> MakeActivityCompletePanel(const NodeRef& parent);

}  // namespace lumi
