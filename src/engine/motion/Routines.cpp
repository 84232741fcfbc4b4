/*
 * Runs coroutines over many frames, each with a stack of the routines that await one another.
 * Resume runs the innermost until some await leaves a Wait in the state, and Step asks in each
 * phase whether that wait is over. The awaiting code finds its state through m_Current, which is
 * set only while Resume runs, so these waits work only inside a started routine.
 */
#include "engine/motion/Routines.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace lumi {
namespace {

/// Sums of frame steps fall a hair short of the round number they stand for.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

struct RoutineState {
    Ref<Component> owner;
    // Owns the outermost coroutine frame; destroying it also destroys the locals and the awaited
    // routines held in that frame.
    Routine outermost;
    /// The routine and those it is awaiting, innermost last. Each is owned by the one before.
    std::vector<Routine::Handle> stack;
    // Empty while the routine executes. Between steps a running routine has one, which IsDue
    // relies on.
    std::optional<Wait> wait;
    std::int64_t waitFrame = 0;
    bool stopped = false;

    // One expired object anywhere in the stack ends the whole chain, not just its own routine.
    bool IsRunning() const {
        return !stopped && !stack.empty() && owner &&
               std::ranges::none_of(stack, [](auto handle) { return handle.promise().self.Expired(); });
    }
};

Wait::Wait(Kind kind, float seconds, std::function<bool()> condition)
    : m_Kind(kind), m_Seconds(seconds), m_Condition(std::move(condition)) {}

void Wait::await_suspend(std::coroutine_handle<>) {
    RoutineState& state = *Run::Get<Routines>().m_Current;
    // A copy, so that IsDue can count its seconds down.
    state.wait = *this;
    state.waitFrame = Time::FrameCount();
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
Wait NextFrame() {
    // Zero seconds still wait, since IsDue refuses the frame in which the wait began.
    return Seconds(0);
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

// Only pushes the inner routine. Control falls back to the loop in Resume, which finds no wait and
// runs the new top.
void Routine::await_suspend(std::coroutine_handle<>) {
    Run::Get<Routines>().m_Current->stack.push_back(m_Handle);
}

void Routine::promise_type::unhandled_exception() {
    // Set first, so that the routines awaiting this one are not resumed after the failure.
    Run::Get<Routines>().m_Current->stopped = true;
    Guarded([] { throw; });
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsRunning();
}

// Sets a flag only: a routine that stops itself runs on to its next suspension, and its frame is
// freed in a later Step.
void RoutineHandle::Stop() {
    if (const auto state = m_State.lock()) state->stopped = true;
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

// Runs the routine up to its first wait before returning. The handle is read first because the
// routine is moved away.
RoutineHandle Routines::Start(Component& owner, Routine routine) {
    const auto first = routine.m_Handle;
    const auto state = std::make_shared<RoutineState>(RoutineState{owner, std::move(routine), {first}});
    m_All.push_back(state);
    Resume(*state);
    RoutineHandle handle;
    handle.m_State = state;
    return handle;
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& state : m_All) state->stopped |= state->owner == &owner;
}

void Routines::StopInactive() {
    for (const auto& state : m_All) state->stopped |= state->owner && !state->owner->GetNode().ActiveInHierarchy();
}

void Routines::Step(Phase phase) {
    // Routines started during the loop lie past the count and wait for a later Step.
    for (std::size_t i = 0, count = m_All.size(); i < count; ++i) {
        RoutineState& state = *m_All[i];
        if (!state.IsRunning() || state.owner->IsDoomed()) continue;
        try {
            if (IsDue(state, phase)) Resume(state);
        } catch (const std::exception& error) {
            state.stopped = true;
            LogError("{}", error.what());
        }
    }
    // Ended routines are freed only once the list is whole again, since their locals have destructors.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : m_All) {
        if (!state->IsRunning()) ended.push_back(std::move(state));
    }
    std::erase(m_All, nullptr);
}

int Routines::Count() const {
    return static_cast<int>(std::ranges::count_if(m_All, &RoutineState::IsRunning));
}

// Timed waits count only in Update. With steps of 0.025, Seconds(0.1) begun in frame 10 is due in
// frame 14; without the slack, a rounding remainder could cost one more frame.
bool Routines::IsDue(RoutineState& state, Phase phase) {
    Wait& wait = *state.wait;
    if (wait.m_Kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    if (wait.m_Kind == Wait::Kind::Until) return phase != Phase::EndOfFrame && wait.m_Condition();
    if (phase != Phase::Update || state.waitFrame == Time::FrameCount()) return false;
    wait.m_Seconds -= wait.m_Kind == Wait::Kind::Seconds ? Time::Delta() : Time::UnscaledDelta();
    return wait.m_Seconds <= kTimeSlack;
}

void Routines::Resume(RoutineState& state) {
    // A routine may start another one, which nests Resume, so the previous state is put back at
    // the end.
    RoutineState* outer = std::exchange(m_Current, &state);
    state.wait.reset();
    while (!state.wait && state.IsRunning()) {
        const auto innermost = state.stack.back();
        innermost.resume();
        // The awaiting routine goes on in the same call, so a finished inner routine costs no
        // extra frame.
        if (innermost.done()) state.stack.pop_back();
    }
    m_Current = outer;
}

}  // namespace lumi
