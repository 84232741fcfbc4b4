/*
 * Builds tweens and sequences and changes them through weak handles. The constructor hands the
 * state to the Tweener, whose list keeps it alive, so a setter on an ended tween finds nothing and
 * does nothing. Putting a tween into a sequence marks it as nested and shares its state with the
 * sequence's entries, which then drive it. Delay and loops are read at that moment, so they must
 * be set before.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Tweener.h"
#include "engine/scene/Node.h"

namespace lumi {
namespace {

template <class T>
void Set(const std::weak_ptr<TweenState>& handle, T TweenState::*field, T value) {
    if (const auto state = handle.lock()) (*state).*field = std::move(value);
}

}  // namespace

Tween::Tween(Ref<Object> target, float duration, Begin begin) {
    auto state = std::make_shared<TweenState>();
    // Both casts must come before the target is moved into the state.
    state->targetNode = dynamic_cast<const Node*>(target.Get());
    state->targetComponent = dynamic_cast<const Component*>(target.Get());
    state->target = std::move(target);
    state->duration = std::max(0.0f, duration);
    state->begin = std::move(begin);
    m_State = state;
    Run::Get<Tweener>().Add(std::move(state));
}

Tween Tween::SetEase(Ease ease) const {
    Set(m_State, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(m_State, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Zero loops become one, and a negative count means forever.
    Set(m_State, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    Set(m_State, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetId(std::string id) const {
    Set(m_State, &TweenState::id, std::move(id));
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    Set(m_State, &TweenState::ignoresTimeScale, true);
    return *this;
}

Tween Tween::OnStart(Action action) const {
    Set(m_State, &TweenState::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    Set(m_State, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Set(m_State, &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::Pause() const {
    // Only Tweener::Step reads this flag, so it holds a tween that plays by itself, not one inside
    // a sequence.
    Set(m_State, &TweenState::paused, true);
    return *this;
}

Tween Tween::Play() const {
    Set(m_State, &TweenState::paused, false);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (const auto state = m_State.lock()) Tweener::Kill(*state, complete);
}

bool Tween::IsActive() const {
    const auto state = m_State.lock();
    return state && state->IsActive();
}

// A tween that loops forever reports the length of one loop, an ended one 0.
float Tween::Duration() const {
    const auto state = m_State.lock();
    return state ? state->FullDuration() : 0;
}

Sequence::Sequence(Ref<Object> owner) : Tween(std::move(owner), 0, {}) {
    // Inner tweens are placed by eased progress times duration, so only a linear sequence plays
    // them at their true times.
    SetEase(Ease::Linear);
}

// Append 0.5 s, Join 0.3 s and Append 0.2 s start at 0, 0 and 0.5 and make a sequence of 0.7 s.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto state = m_State.lock()) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto state = m_State.lock();
    return Insert(state ? state->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto state = m_State.lock();
    const auto inner = tween.m_State.lock();
    // An ended tween, one that already belongs to a sequence, and the sequence itself are ignored.
    if (!state || !inner || inner->nested || inner == state) return *this;
    inner->nested = true;
    // An endless tween would leave the sequence without an end, so it plays once.
    if (inner->loops == kForever) inner->loops = 1;
    // The delay becomes part of the place: at 1 with a delay of 0.2 and a duration of 0.5, the
    // entry starts at 1.2 and ends at 1.7.
    at += inner->delay;
    state->duration = std::max(state->duration, at + inner->FullDuration());
    // Entries stay sorted, because ShowAt stops at the first later one. Those with equal times
    // keep the order in which they were added.
    state->entries.insert(std::ranges::upper_bound(state->entries, at, {}, &TweenState::Entry::at), {at, inner});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = m_State.lock()) {
        // A Join after the interval therefore starts where the interval starts, while an Append
        // starts behind it.
        state->lastAppendedAt = state->duration;
        state->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    return Append(DelayedCall(0, std::move(action)));
}

Sequence Sequence::InsertCallback(float at, Action action) const {
    return Insert(at, DelayedCall(0, std::move(action)));
}

// An empty tween whose completion is the action. Its target is the action's owner, so it ends
// without a call when that owner goes.
Tween DelayedCall(float seconds, Action action) {
    const Tween wait(Tweener::OwnerOr(action.Owner()), seconds, {});
    return wait.OnComplete(std::move(action));
}

void KillTweens(const Ref<Object>& target, bool complete) {
    if (!target) return;
    Run::Get<Tweener>().KillWhere([&](const TweenState& tween) { return tween.target == target; }, complete);
}

void KillTweensWithId(std::string_view id, bool complete) {
    Run::Get<Tweener>().KillWhere([&](const TweenState& tween) { return tween.id == id; }, complete);
}

}  // namespace lumi
