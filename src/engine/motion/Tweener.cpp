/*
 * Moves each tween along its time line and shows the value there. Step adds the frame time and
 * calls Advance, which walks through the loops and lets ShowAt set the value and drive the entries
 * of a sequence, recursively. Going backwards uses Rewind, which runs no callbacks. Killing only
 * marks a state, and Step removes it from the list after its loop.
 */
#include "engine/motion/Tweener.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace lumi {
namespace {

/// Sums of frame steps and of durations fall a hair short of the round number they stand for.
constexpr double kTimeSlack = 1e-4;

}  // namespace

bool TweenState::IsActive() const {
    // The target is tested first, since the raw pointers below are valid only while it exists.
    if (killed || completed || !target) return false;
    return !(targetNode && targetNode->IsDoomed()) && !(targetComponent && targetComponent->IsDoomed());
}

// Counts from 0 and stays in the last loop at the end: with a duration of 2 and 3 loops, time 5
// gives 2, and time 6 also gives 2, not 3.
int TweenState::LoopAt(double time) const {
    const int count = duration > 0 ? static_cast<int>(std::max(time, 0.0) / duration) : 0;
    return loops == kForever ? count : std::min(count, loops - 1);
}

// Reads the member loop, which must be up to date. In a yoyo of duration 2, time 2.5 lies in loop
// 1 at 0.5, shown as 1.5.
float TweenState::PlaceInLoop(double time) const {
    const float place = std::clamp(static_cast<float>(time - static_cast<double>(loop) * duration), 0.0f, duration);
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - place : place;
}

void TweenState::Advance(double time) {
    if (!std::exchange(started, true)) {
        // Runs before begin, so the start value includes what this callback changes; it may also
        // remove the target.
        onStart();
        if (begin && target) show = begin();
    }
    const bool ends = loops != kForever && time + kTimeSlack >= FullDuration();
    // Snaps to the exact end, which the slack may have reached early.
    if (ends) time = static_cast<double>(duration) * loops;
    const auto runsForward = [this] { return loopType == LoopType::Restart || loop % 2 == 0; };
    // A long step plays every loop it passes to its edge, so no entry is skipped. From 0.5 to 2.25
    // with a duration of 1, a restarting tween shows 1, 0, 1, 0 and then 0.25.
    while (loop < LoopAt(time) && !killed) {
        ShowAt(runsForward() ? duration : 0, runsForward());
        ++loop;
        if (loopType == LoopType::Restart) ShowAt(0, false);
    }
    if (killed) return;
    ShowAt(PlaceInLoop(time), runsForward());
    onUpdate();
    // Marked before the call, so a Kill with complete from inside the callback does not complete
    // it twice.
    if (ends && !killed && !std::exchange(completed, true)) onComplete();
}

// Leaves started set, so playing again neither runs onStart nor reads a new start value.
void TweenState::Rewind(double time) {
    completed = false;
    loop = LoopAt(time);
    ShowAt(PlaceInLoop(time), false);
}

void TweenState::ShowAt(float place, bool forward) {
    // Without a duration there is no share to compute: forward shows the end, backward the start.
    const float progress = duration > 0 ? Evaluate(ease, place / duration) : static_cast<float>(forward);
    if (show && target) show(progress);

    const float now = progress * duration;
    const float before = std::exchange(shownAt, now);
    if (forward) {
        for (std::size_t i = 0; i < entries.size() && entries[i].at <= now + kTimeSlack && !killed; ++i) {
            TweenState& inner = *entries[i].tween;
            if (!inner.completed && !inner.killed) inner.Advance(now - entries[i].at);
        }
        return;
    }
    // Latest first, so that where entries change the same value, the earliest has the last word.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        TweenState& inner = *entry->tween;
        // Going from 5 back to 2 rewinds an entry from 1 to 3 to its middle and one from 3 to 4 to
        // its start, but leaves one from 0 to 1 alone.
        const bool crossed = entry->at <= before + kTimeSlack && entry->at + inner.FullDuration() >= now;
        if (inner.started && !inner.killed && crossed) inner.Rewind(now - entry->at);
    }
}

void Tweener::Step() {
    const float step = Time::Delta();
    const float unscaledStep = Time::UnscaledDelta();
    // Tweens added by callbacks lie past the count and begin with the next step.
    for (std::size_t i = 0, count = m_All.size(); i < count; ++i) {
        TweenState& tween = *m_All[i];
        if (tween.nested || tween.paused || !tween.IsActive()) continue;
        tween.elapsed += tween.ignoresTimeScale ? unscaledStep : step;
        if (tween.elapsed + kTimeSlack < tween.delay) continue;
        try {
            // Time beyond the delay is passed on, so none of the frame is lost.
            tween.Advance(tween.elapsed - tween.delay);
        } catch (const std::exception& error) {
            tween.killed = true;
            LogError("{}", error.what());
        }
    }
    // Nested tweens leave the list here and live on through their sequence's entries.
    std::erase_if(m_All, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

void Tweener::Kill(TweenState& tween, bool complete) {
    // An endless tween has no end to jump to and just stops.
    if (complete && tween.IsActive() && tween.loops != kForever) tween.Advance(tween.FullDuration());
    tween.killed = true;
}

void Tweener::KillWhere(const std::function<bool(const TweenState&)>& matches, bool complete) {
    for (std::size_t i = 0, count = m_All.size(); i < count; ++i) {
        if (!m_All[i]->nested && matches(*m_All[i])) Kill(*m_All[i], complete);
    }
}

int Tweener::Count() const {
    return static_cast<int>(
        std::ranges::count_if(m_All, [](const auto& tween) { return !tween->nested && tween->IsActive(); }));
}

Ref<Object> Tweener::OwnerOr(const Ref<Object>& owner) {
    // An owner that has gone is returned as it is, so the call dies with it; only an owner that
    // was never set is replaced.
    return owner || owner.Expired() ? owner : Ref<Object>(Run::Get<Tweener>());
}

}  // namespace lumi
