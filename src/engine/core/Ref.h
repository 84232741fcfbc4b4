#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace lumi {

/// Something that can be pointed at weakly, and so can own routines, tweens, listeners and callbacks.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;

    /// Outlives the object for as long as handles to it exist.
    struct Life {
        int holders = 1;
        bool alive = true;
    };

    Life* Hold() const;
    static void Release(Life* life);

    mutable Life* m_Life = nullptr;
};

/// Thrown by following an empty handle. The engine logs it and drops the callback it came from.
struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A weak handle that tests false once its target is gone. Main thread only; `T` may be declared but not defined.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(target ? static_cast<const Object*>(target)->Hold() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : Ref(other.Get()) {}
    Ref(const Ref& other) : m_Target(other.m_Target), m_Life(other.m_Life) {
        if (m_Life) ++m_Life->holders;
    }
    Ref(Ref&& other) noexcept : m_Target(other.m_Target), m_Life(std::exchange(other.m_Life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_Target, other.m_Target);
        std::swap(m_Life, other.m_Life);
        return *this;
    }
    ~Ref() {
        if (m_Life) Object::Release(m_Life);
    }

    T* Get() const { return m_Life && m_Life->alive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

    /// True when the handle once had a target that has gone since.
    bool Expired() const { return m_Life && !m_Life->alive; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    Object::Life* m_Life = nullptr;
};

}  // namespace lumi
