#include "frame/timer/Timer.h"

#include "engine/core/Time.h"

namespace lumi {

void Timer::SetTimer(float time, Action onComplete, bool needDestroy, int loop) {
    m_OnComplete = std::move(onComplete);
    m_needDestory = needDestroy;
    m_Loop = loop;
    m_MaxTime = std::max(time, 0.0f);
    m_UsedTime = 0;
    m_IsPlay = false;
    m_IsPause = false;
}

void Timer::Play() {
    m_UsedTime = 0;
    StartRoutine(PlayTimer());
}

void Timer::Restart() {
    if (!m_IsPlay) return Play();
    m_UsedTime = 0;
    Resume();
}

void Timer::OnDisable() {
    // Hiding the node ends the routine, and `Restart` must know that it has to start another.
    if (!GetNode().ActiveInHierarchy()) m_IsPlay = false;
}

Routine Timer::PlayTimer() {
    while (true) {
        m_IsPlay = true;
        while (m_MaxTime > m_UsedTime) {
            co_await EndOfFrame();
            if (!m_IsPause) m_UsedTime += Time::Delta();
        }
        m_OnComplete();
        const bool repeats = m_Loop == kEndless || (m_Loop != 0 && --m_Loop > 0);
        if (!repeats) break;
        m_UsedTime = 0;
        // An endless timer of no length would otherwise never let the frame end.
        if (m_MaxTime == 0 && m_Loop == kEndless) co_await EndOfFrame();
    }
    m_IsPlay = false;
    m_UsedTime = m_MaxTime;
    if (m_needDestory) DestroyComponent();
}

Routine DelayToInvoke::DelayToInvokeDo(Action action, float delaySeconds) {
    co_await Seconds(delaySeconds);
    action();
}

}  // namespace lumi
