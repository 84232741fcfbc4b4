#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"

namespace lumi {

class Component;
class Node;

/// One tween or sequence: a time line that can be shown at any position.
struct TweenState {
    struct Entry {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> target;
    /// The target again, when it is one of these; valid as long as `target` is.
    const Node* targetNode = nullptr;
    const Component* targetComponent = nullptr;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::string id;
    Tween::Begin begin;
    std::function<void(float)> show;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    /// What a sequence holds, by time.
    std::vector<Entry> entries;
    float lastAppendedAt = 0;

    double elapsed = 0;
    int loop = 0;
    float shownAt = 0;
    bool ignoresTimeScale = false;
    bool nested = false;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool killed = false;

    bool IsActive() const;
    float FullDuration() const { return duration * static_cast<float>(loops == kForever ? 1 : loops); }
    /// Goes forward to a time, with every callback on the way.
    void Advance(double time);

private:
    /// Goes back to a time without callbacks, so that what lies after it can play again.
    void Rewind(double time);
    int LoopAt(double time) const;
    float PlaceInLoop(double time) const;
    void ShowAt(float place, bool forward);
};

/// Plays the tweens of a run, and owns those that have no other owner.
class Tweener : public Object {
public:
    void Add(std::shared_ptr<TweenState> tween) { m_All.push_back(std::move(tween)); }
    void Step();
    void KillWhere(const std::function<bool(const TweenState&)>& matches, bool complete);
    int Count() const;

    static void Kill(TweenState& tween, bool complete);
    /// The callback's owner, or the tweener for a callback that needs none.
    static Ref<Object> OwnerOr(const Ref<Object>& owner);

private:
    std::vector<std::shared_ptr<TweenState>> m_All;
};

}  // namespace lumi
