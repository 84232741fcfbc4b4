#pragma once

#include "data/records/Activity.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Node.h"

namespace lumi {

class ActivityPanel;
class ButtonTouchEffect;
class Text;

/// One card of the event list: what is left of the event today, a countdown, and the button that starts or resumes a
/// run.
class ActivityItem : public Component {
public:
    explicit ActivityItem(ActivityType type) : m_ActivityType(type) {}

    void Init(ActivityPanel& panel);
    void RefreshActivity();
    /// Whether a run can be started or resumed today.
    bool CheckIsActive() const { return m_AttemptType != AttemptType::None; }

    Ref<ButtonTouchEffect> m_PlayBtn;
    Ref<Text> m_PlayTxt;
    Ref<Text> m_ProgressTxt;
    Ref<Text> m_AttemptCountTxt;
    Ref<Node> m_ADImg;
    Ref<Node> m_CountDownBg;
    Ref<Text> m_CountDownText;
    // What a closed card shows instead.
    Ref<Text> m_CountDownMask;
    Ref<Node> m_TitleMaskImg;
    Ref<Node> m_BgMask;

private:
    void SetMask(bool isMask);
    bool NeedsVideo() const;
    /// To the end of today for an open card, and to the next open day for a closed one.
    void RestartCountdown();
    Routine CountDown(DateTime target);
    void OnClickPlayBtn();

    ActivityType m_ActivityType;
    Ref<ActivityPanel> m_ActivityPanel;
    AttemptType m_AttemptType = AttemptType::None;
    bool m_IsContinue = false;
    RoutineHandle m_Countdown;
};

}  // namespace lumi
