#pragma once

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "frame/bus/EventName.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// What a listener is told: `info.Value.As<bool>()`, or `info.ValueList.at(0).As<IntVector2>()`.
struct EventInfo {
    std::string_view Name;
    lumi::Value Value;
    Params ValueList;
};

/// A listener: an owner, and a method of it or a lambda, which may take the `EventInfo` or leave it out.
/// Two are equal when they call the same method on the same object.
class EventDelegateCallback {
public:
    EventDelegateCallback() = default;

    template <class Owner, class Handler>
    EventDelegateCallback(Owner* owner, Handler handler) : m_Call(owner, Bind(owner, handler)) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            m_Method.assign(reinterpret_cast<const char*>(&handler), sizeof handler);
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_Call); }
    void operator()(const EventInfo& info) const { m_Call(info); }
    bool operator==(const EventDelegateCallback& other) const {
        return !m_Method.empty() && m_Method == other.m_Method && m_Call.Owner() == other.m_Call.Owner();
    }

private:
    /// A method is called on its owner; a lambda is called as it is.
    template <class Owner, class Handler>
    static auto Bind([[maybe_unused]] Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return [owner, handler](const EventInfo& info) { Call(info, handler, owner); };
        } else {
            return [handler](const EventInfo& info) { Call(info, handler); };
        }
    }

    template <class... Target>
    static void Call([[maybe_unused]] const EventInfo& info, const Target&... target) {
        if constexpr (std::is_invocable_v<const Target&..., const EventInfo&>) {
            std::invoke(target..., info);
        } else {
            std::invoke(target...);
        }
    }

    Callback<void(const EventInfo&)> m_Call;
    /// The bytes of the method's pointer; empty for a lambda.
    std::string m_Method;
};

/// The bus through which the parts of the game signal each other. A trigger calls the listeners that the name had when
/// it began, in the order in which they registered. A listener ends with its owner.
class EventManager : public Singleton<EventManager> {
public:
    void RegisterEvent(std::string_view name, EventDelegateCallback callback);
    /// Removes the last equal listener.
    void RemoveEvent(std::string_view name, const EventDelegateCallback& callback);
    void RemoveAllEvent() { m_EventDict.clear(); }

    void TriggerEvent(std::string_view name, Value value = {});
    void TriggerEvent(std::string_view name, Params values);

    /// Of those whose owners still exist.
    int ListenerCount() const;

private:
    using Listeners = std::vector<EventDelegateCallback>;

    /// The name's listeners, to be changed: a list that no trigger under way is reading.
    Listeners& Edit(std::string_view name);
    void Dispatch(const EventInfo& info) const;

    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> m_EventDict;
};

/// `Listen(EventName::TASK_DONE_REFRESH, this, &HomePanel::RefreshTaskMark)`.
template <class Owner, class Handler>
void Listen(std::string_view name, Owner* owner, Handler handler) {
    EventManager::Instance().RegisterEvent(name, {owner, std::move(handler)});
}

/// For a listener that stops before its owner ends.
template <class Owner, class Method>
void StopListening(std::string_view name, Owner* owner, Method method) {
    if (EventManager::CheckInstance()) EventManager::Instance().RemoveEvent(name, {owner, method});
}

void Raise(std::string_view name, Value value = {});
/// `Raise(name, Params{cell, true})`.
void Raise(std::string_view name, Params values);

}  // namespace lumi
