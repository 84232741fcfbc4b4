#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace lumi {

class Component;
struct RoutineState;

/// What a routine waits for; made by `Seconds`, `NextFrame`, `EndOfFrame` and `Until`.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, EndOfFrame, Until };

    Wait(Kind kind, float seconds, std::function<bool()> condition = {});

    bool await_ready() const { return m_Condition && m_Condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

private:
    friend class Routines;

    Kind m_Kind;
    float m_Seconds;
    std::function<bool()> m_Condition;
};

Wait Seconds(float seconds);
/// Seconds that pass whatever the time scale.
Wait RealSeconds(float seconds);
Wait NextFrame();
/// After this frame is drawn; from there, the end of the next one.
Wait EndOfFrame();
/// Asked once a frame. Capture only references and pointers: g++ 12 destroys other captures of a lambda written
/// inside a `co_await` twice.
Wait Until(std::function<bool()> condition);

/// A coroutine that is spread over frames. Write it as a member or free function with parameters by value, never as a
/// capturing lambda. It does nothing until it is started (`StartRoutine`) or awaited by another routine. A routine
/// that is a member of an `Object` also ends with that object, whoever runs it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        promise_type(Self& first, Args&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, Object*>) self = &first;
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception();

        Ref<Object> self;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> outer);
    void await_resume() const {}

private:
    friend class Routines;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// A started routine, to stop it or to wait for it (`co_await handle.Finished()`).
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop();
    Wait Finished() const;

private:
    friend class Routines;

    std::weak_ptr<RoutineState> m_State;
};

}  // namespace lumi
