/*
 * Keeps a list of listeners for each event name and calls them when the name is raised. The lists
 * are copied on write: `Dispatch` shares ownership of the list it walks, and `Edit` replaces a
 * list that is shared. A listener may therefore register, remove or raise during a call; its
 * changes count from the next trigger.
 */
#include "frame/bus/EventManager.h"

#include <algorithm>

namespace lumi {

void EventManager::RegisterEvent(std::string_view name, EventDelegateCallback callback) {
    if (!name.empty() && callback) Edit(name).push_back(std::move(callback));
}

void EventManager::RemoveEvent(std::string_view name, const EventDelegateCallback& callback) {
    Listeners& listeners = Edit(name);
    const auto last = std::find(listeners.rbegin(), listeners.rend(), callback);
    // `base()` points one past the element that the reverse iterator means, hence the step back.
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    // Also takes away the empty entry that `Edit` creates for a name without listeners.
    if (listeners.empty()) m_EventDict.erase(m_EventDict.find(name));
}

void EventManager::TriggerEvent(std::string_view name, Value value) {
    Dispatch({.Name = name, .Value = std::move(value)});
}

void EventManager::TriggerEvent(std::string_view name, Params values) {
    Dispatch({.Name = name, .ValueList = std::move(values)});
}

int EventManager::ListenerCount() const {
    int count = 0;
    for (const auto& [name, listeners] : m_EventDict) {
        for (const EventDelegateCallback& listener : *listeners) count += listener ? 1 : 0;
    }
    return count;
}

EventManager::Listeners& EventManager::Edit(std::string_view name) {
    auto& listeners = m_EventDict[std::string(name)];
    // The count is 0 for a new name and above 1 while a trigger walks the list; both need a fresh
    // list.
    if (listeners.use_count() != 1) listeners = std::make_shared<Listeners>(listeners ? *listeners : Listeners());
    // Listeners whose owners are gone are dropped here, when the name's list is next changed, not
    // during a trigger.
    std::erase_if(*listeners, [](const EventDelegateCallback& listener) { return !listener; });
    return *listeners;
}

void EventManager::Dispatch(const EventInfo& info) const {
    const auto found = m_EventDict.find(info.Name);
    if (found == m_EventDict.end()) return;
    const std::shared_ptr<const Listeners> listeners = found->second;
    for (const EventDelegateCallback& listener : *listeners) listener(info);
}

void Raise(std::string_view name, Value value) {
    EventManager::Instance().TriggerEvent(name, std::move(value));
}

void Raise(std::string_view name, Params values) {
    EventManager::Instance().TriggerEvent(name, std::move(values));
}

}  // namespace lumi
