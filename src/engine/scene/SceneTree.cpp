/*
 * Takes components through their life: held back while a builder runs, then refreshed, started,
 * updated and at last retired and freed. The stages hand over through lists of `Ref` handles,
 * which are tested before use where their component may be gone. Lists that callbacks can add to
 * are swapped out before they are walked, so that new entries land in a fresh list.
 */
#include "engine/scene/SceneTree.h"

#include "engine/core/Log.h"

namespace lumi {

SceneTree::SceneTree() {
    m_Root.m_SizeDelta = {0, 0};
}

// The depth counts builders within builders. When an inner one ends, the depth falls from 2 to 1
// and its components stay in `m_Unborn`; the outer one brings it to 0 and refreshes them all. A
// `Refresh` that instantiates something starts again from depth 0 and so drains its own list.
void SceneTree::Build(const std::function<void()>& builder) {
    ++m_BuildDepth;
    Guarded(builder);
    if (--m_BuildDepth > 0) return;
    for (const auto& component : std::exchange(m_Unborn, {})) {
        if (component) component->Refresh();
    }
}

bool SceneTree::LoadRequestedScene() {
    if (!requestedScene) return false;
    for (const auto& top : m_Root.m_Children) {
        if (!top->m_Kept) top->Destroy();
    }
    // The old scene goes before the name changes, so its last callbacks still read their own
    // scene's name.
    FreeDoomed();
    // Emptied before the build, so that a load requested by the new scene's builder or creation
    // callbacks stays for the next call. `at` relies on `LoadSceneAsync` accepting registered
    // names only.
    activeScene = *std::exchange(requestedScene, std::nullopt);
    Build([this] { scenes.at(activeScene)(m_Root); });
    return true;
}

void SceneTree::RunStarts() {
    // A `Start` may queue more components; they are started in this same call.
    while (!m_Starting.empty()) {
        for (const auto& component : std::exchange(m_Starting, {})) {
            // `m_Started` keeps a component that was queued twice from starting twice. One that is
            // not live is dropped from the queue here.
            if (!component || !component->m_Live || component->m_Started || component->IsDoomed()) continue;
            component->m_Started = true;
            // Entered in both lists whether it wants updates or not; `RunEach` weeds it out after
            // the first round.
            m_Updating.push_back(component);
            m_LateUpdating.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void SceneTree::RunUpdates() {
    RunEach(m_Updating, &Component::Update, &Component::m_WantsUpdate);
}

void SceneTree::RunLateUpdates() {
    RunEach(m_LateUpdating, &Component::LateUpdate, &Component::m_WantsLateUpdate);
}

void SceneTree::RunEach(Components& list, void (Component::*callback)(), bool Component::*wanted) {
    // Nothing may be added to `list` during this walk, as growth could move the vector. New
    // components wait in `m_Starting` instead.
    for (const auto& handle : list) {
        Component* component = handle.Get();
        if (component && component->m_Live && !component->IsDoomed()) Guarded([&] { (component->*callback)(); });
    }
    // The flag is read after the calls, so a live component gets the callback at least once. One
    // that is not live keeps its place and resumes without being queued again.
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !((*component).*wanted); });
}

void SceneTree::SendPause(bool paused) {
    for (const auto& component : AwakeComponents(m_Root)) {
        // Checked at the moment of the call, since an earlier callback may have switched this one
        // off.
        if (component->m_Live) Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void SceneTree::SendFocus(bool focused) {
    for (const auto& component : AwakeComponents(m_Root)) {
        if (component->m_Live) Guarded([&] { component->OnApplicationFocus(focused); });
    }
}

SceneTree::Components SceneTree::AwakeComponents(Node& top) {
    Components all;
    top.Visit([&](Node& node) {
        for (const auto& component : node.m_Components) {
            if (component->m_Awake) all.emplace_back(component.get());
        }
    });
    return all;
}

// Clearing each flag before its callback means a component that is doomed itself and also sits on
// a doomed node is told only once. `OnDisable` comes first, and only for one that was live.
void SceneTree::Retire(Component& component) {
    if (std::exchange(component.m_Live, false)) Guarded([&] { component.OnDisable(); });
    if (std::exchange(component.m_Awake, false)) Guarded([&] { component.OnDestroy(); });
}

void SceneTree::FreeDoomed() {
    // All last callbacks run before anything is freed, so that they still find each other. They may doom more.
    Components components;
    std::vector<Ref<Node>> nodes;
    while (!m_DoomedComponents.empty() || !m_DoomedNodes.empty()) {
        for (const auto& component : std::exchange(m_DoomedComponents, {})) {
            Retire(*component);
            components.push_back(component);
        }
        for (const auto& node : std::exchange(m_DoomedNodes, {})) {
            // Takes in the whole subtree, so components further down get their last callbacks too.
            for (const auto& component : AwakeComponents(*node)) Retire(*component);
            nodes.push_back(node);
        }
    }
    for (const auto& component : components) {
        std::erase_if(component->m_Node->m_Components, [&](const auto& owned) { return component == owned.get(); });
    }
    for (const auto& node : nodes) {
        // Freeing a doomed parent can take a doomed child with it, whose handle is then null.
        if (node) node->Detach();
    }
}

void SceneTree::Clear() {
    // Last callbacks may add new top nodes, so this repeats until none is left.
    while (!m_Root.m_Children.empty()) {
        for (const auto& top : m_Root.m_Children) top->Destroy();
        FreeDoomed();
    }
}

}  // namespace lumi
