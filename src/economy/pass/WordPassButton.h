#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"

namespace lumi {

class ButtonTouchEffect;
class RemindMark;
class Slider;
class Text;

/// The word pass's badge: its level, the experience within it and a dot while a reward waits. Experience from tasks
/// flies in from the node tagged "TaskBtn".
class WordPassButton : public Component {
public:
    /// The badge made last, by which the season's start dialog finds it even while it is hidden.
    static Ref<WordPassButton>& Current() { return Run::Get<Ref<WordPassButton>>(); }

    void UpdateWordPass();
    void AddListener(Action clickAction);
    void ControllerBtnEnable(bool state);
    /// Pops a hidden badge in.
    void PlayShowAni();

    Ref<Node> m_Rect;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<RemindMark> m_Mark;
    Ref<Text> m_LevelText;
    Ref<Slider> m_ExpProgress;
    Template m_ExpPrefab;
    Ref<Node> m_TargetRect;
    Ref<Node> m_ExpParent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideRewardMark();
    void UpdateExperience();
    Routine PlayAddExpAni(int count, float oneChange);
    void FillBar(float gain);

    /// What the badge shows; behind the stored state while experience flies in.
    int m_CurrentLevel = 0;
    float m_CurrentExp = 0;
    RoutineHandle m_Flight;
    Tween m_Fill;
};

/// A round badge, 140 across, whose bar and caption reach 75 below it.
Placed<WordPassButton> MakeWordPassButton(const NodeRef& parent, std::string name);

}  // namespace lumi
