#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace lumi {

/// Named animations of which one plays at a time, so that a view says what they look like and a behaviour only when
/// they run. It begins in the state added first and stands still while it is disabled.
class Animator : public Component {
public:
    /// Sets the state's first pose and, unless it is only a pose, fills its time line (which may loop).
    using Animation = std::function<void(const Sequence& timeline)>;

    /// When the animation ends the animator goes on to `next`, or without one keeps the last pose.
    Animator& AddState(std::string name, Animation animation, std::string next = {});
    /// Lets a trigger lead to a state of another name.
    Animator& AddTrigger(std::string trigger, std::string state);
    /// Lets a parameter lead to a state when it changes to that value.
    Animator& AddCondition(std::string parameter, int value, std::string state);

    /// From its start. The first pose shows at once, even while the animator is disabled.
    void Play(const std::string& state);
    /// Plays the state that the trigger leads to, or else the one of its name.
    void SetTrigger(const std::string& trigger);
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    const std::string& CurrentState() const { return m_Current; }

    /// With the name of the state whose animation has ended.
    Signal<const std::string&> onCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Timeline.Kill(); }

private:
    struct State {
        Animation animation;
        std::string next;
    };

    void Completed();

    std::map<std::string, State> m_States;
    std::map<std::string, std::string> m_Triggers;
    std::map<std::pair<std::string, int>, std::string> m_Conditions;
    std::map<std::string, int> m_Integers;
    std::string m_Current;
    bool m_Completed = false;
    Sequence m_Timeline;
};

}  // namespace lumi
