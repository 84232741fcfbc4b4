#pragma once

#include "engine/scene/Node.h"

namespace lumi {

/// A countdown in game time, which can pause, repeat and remove itself when it is done.
class Timer : public Component {
public:
    static constexpr int kEndless = -1;

    /// Sets the timer up without starting it. `loop` is the number of runs in all, or `kEndless`.
    void SetTimer(float time, Action onComplete, bool needDestroy = false, int loop = 1);
    /// Starts a countdown from the beginning; on top of one that is running, the time counts twice.
    void Play();
    /// Counts from the beginning, whether idle, running or paused.
    void Restart();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }
    void AddTime(float time) { m_MaxTime = std::max(m_MaxTime + time, 0.0f); }

    float MaxTime() const { return m_MaxTime; }
    float UsedTime() const { return m_UsedTime; }
    float RemainTime() const { return m_MaxTime - m_UsedTime; }
    bool IsPlay() const { return m_IsPlay; }
    bool IsPause() const { return m_IsPause; }
    /// The runs still to finish.
    int Loop() const { return m_Loop; }

private:
    void OnDisable() override;
    Routine PlayTimer();

    Action m_OnComplete;
    float m_MaxTime = 0;
    float m_UsedTime = 0;
    int m_Loop = 0;
    bool m_IsPlay = false;
    bool m_IsPause = false;
    bool m_needDestory = false;
};

inline Timer& CreateTimer(const NodeRef& node) {
    return node->Add<Timer>();
}

namespace DelayToInvoke {

/// Waits in game time and then runs the action: `StartRoutine(DelayToInvokeDo({this, &Guide::Show}, 0.5f))`.
Routine DelayToInvokeDo(Action action, float delaySeconds);

}  // namespace DelayToInvoke

}  // namespace lumi
