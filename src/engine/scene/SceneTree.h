#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace lumi {

/// The run's tree and the lists that give its components their callbacks. Game code goes through Scene.h.
class SceneTree {
public:
    static SceneTree& Current() { return Run::Get<SceneTree>(); }

    SceneTree();

    Node& Root() { return m_Root; }

    /// Runs a builder with creation callbacks held back until the outermost builder has returned.
    void Build(const std::function<void()>& builder);

    /// Replaces the scene when a load has been asked for, and says whether it did.
    bool LoadRequestedScene();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void SendPause(bool paused);
    void SendFocus(bool focused);
    /// The one point at which nodes and components are freed.
    void FreeDoomed();
    /// Destroys everything, kept nodes too.
    void Clear();

    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, Template, std::less<>> scenes;
    std::optional<std::string> requestedScene;
    std::string activeScene;

private:
    friend class Component;
    friend class Node;

    using Components = std::vector<Ref<Component>>;

    Components AwakeComponents(Node& top);
    static void RunEach(Components& list, void (Component::*callback)(), bool Component::*wanted);
    static void Retire(Component& component);

    Node m_Root{""};
    int m_BuildDepth = 0;
    Components m_Unborn;
    Components m_Starting;
    Components m_Updating;
    Components m_LateUpdating;
    Components m_DoomedComponents;
    std::vector<Ref<Node>> m_DoomedNodes;
};

}  // namespace lumi
