#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/motion/Ease.h"

namespace lumi {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to an animation, which plays by itself from the next tween step on and ends with its target. It goes on
/// while its node is inactive. Everything here is harmless on an empty handle or on a tween that has ended.
/// Tweens.h has the ready-made ones.
class Tween {
public:
    /// Called when the tween begins, to read the start value; gives the function that shows a progress from 0 to 1.
    using Begin = std::function<std::function<void(float)>()>;

    Tween() = default;
    Tween(Ref<Object> target, float duration, Begin begin);

    /// The default is `OutQuad`, and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    /// Plays whatever the time scale.
    Tween IgnoreTimeScale() const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    Tween Pause() const;
    Tween Play() const;
    /// With `complete` the tween first jumps to its end, which runs the callbacks still to come.
    void Kill(bool complete = false) const;

    /// True until the tween has completed or been killed.
    bool IsActive() const;
    /// Of all loops, without the delay.
    float Duration() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> m_State;
};

/// Tweens and callbacks on one time line, which ends with its owner. A tween put into it belongs to it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<Object> owner);

    /// At the end of all that is in the sequence so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float at, Action action) const;
};

/// Runs the action after a time, unless its owner has gone or the result is killed first.
Tween DelayedCall(float seconds, Action action);

/// Kills the tweens of exactly this target (a node, a graphic, a sequence's owner), but none inside a sequence.
void KillTweens(const Ref<Object>& target, bool complete = false);
void KillTweensWithId(std::string_view id, bool complete = false);

}  // namespace lumi
