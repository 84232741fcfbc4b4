/*
 * Plays named states, each a function that fills a fresh time line. Triggers, changed integers,
 * enabling and the end of a state with a successor all lead to `Play`, which drops the old time
 * line and makes the new state current. `Completed` runs when a time line ends and moves on to the
 * next state.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace lumi {

Animator& Animator::AddState(std::string name, Animation animation, std::string next) {
    // The first state is only noted here; `OnEnable` plays it, so states have to be added before
    // that.
    if (m_States.empty()) m_Current = name;
    m_States[std::move(name)] = {std::move(animation), std::move(next)};
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state) {
    m_Triggers[std::move(trigger)] = std::move(state);
    return *this;
}

Animator& Animator::AddCondition(std::string parameter, int value, std::string state) {
    m_Conditions[{std::move(parameter), value}] = std::move(state);
    return *this;
}

void Animator::Play(const std::string& state) {
    const auto found = m_States.find(state);
    if (found == m_States.end()) return LogError("{} has no animation \"{}\"", GetNode().Path(), state);

    m_Timeline.Kill();
    m_Current = found->first;
    m_Completed = false;
    m_Timeline = Sequence(this);
    m_Timeline.OnComplete({this, &Animator::Completed});
    if (found->second.animation) found->second.animation(Sequence(m_Timeline));
    // Killed only after the animation has set its first pose. `m_Completed` stays false, so
    // `OnEnable` plays the state from its start.
    if (!IsActiveAndEnabled()) m_Timeline.Kill();
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto found = m_Triggers.find(trigger);
    Play(found == m_Triggers.end() ? trigger : found->second);
}

void Animator::SetInteger(const std::string& parameter, int value) {
    // An unset parameter counts as 0: a first call with 0 changes nothing and plays nothing, while
    // a first call with 1 plays the state for 1 and a second such call does not.
    if (std::exchange(m_Integers[parameter], value) == value) return;
    if (const auto found = m_Conditions.find({parameter, value}); found != m_Conditions.end()) Play(found->second);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = m_Integers.find(parameter);
    return found == m_Integers.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    // A state that has ended is not replayed, so its last pose stays.
    if (!m_States.empty() && !m_Completed) Play(m_Current);
}

void Animator::Completed() {
    // Copied because `Play` overwrites `m_Current`. Listeners run last and find `CurrentState()`
    // already at the next state, while their argument names the ended one.
    const std::string ended = m_Current;
    m_Completed = true;
    if (const std::string& next = m_States.at(ended).next; !next.empty()) Play(next);
    onCompleted(ended);
}

}  // namespace lumi
