#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace lumi {

template <class Signature>
class Callback;

/// A function with an owner: `{this, &Shop::Buy}` or `{this, [this] { ... }}`. Calling one that is empty, or whose
/// owner has gone, does nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_Owner(static_cast<Object*>(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Function = std::make_shared<Target>([=](Args... args) { return (owner->*function)(args...); });
        } else {
            m_Function = std::make_shared<Target>(std::move(function));
        }
    }

    /// For a function that touches nothing that could go away before it is called.
    template <class Function>
    static Callback Unowned(Function function) {
        return Callback(static_cast<Object*>(nullptr), std::move(function));
    }

    explicit operator bool() const { return m_Function && !m_Owner.Expired(); }
    const Ref<Object>& Owner() const { return m_Owner; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto function = m_Function;  // The call may replace this very callback.
        return (*function)(args...);
    }

private:
    using Target = std::function<Result(Args...)>;

    Ref<Object> m_Owner;
    std::shared_ptr<Target> m_Function;
};

using Action = Callback<void()>;

/// A list of callbacks, run in the order added. Changes made during a call count from the next call on.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        auto listeners = std::make_shared<List>(m_Listeners ? *m_Listeners : List());
        std::erase_if(*listeners, [](const Listener& old) { return !old; });
        listeners->push_back(std::move(listener));
        m_Listeners = std::move(listeners);
    }

    void Clear() { m_Listeners.reset(); }

    void operator()(Args... args) const {
        if (const auto listeners = m_Listeners) {
            for (const Listener& listener : *listeners) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<const List> m_Listeners;
};

}  // namespace lumi
