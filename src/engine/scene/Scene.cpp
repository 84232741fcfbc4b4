/*
 * Free functions for building, loading and searching the scene, which work on the tree that
 * `SceneTree::Current()` returns and keep no state here. Templates and scenes are stored as
 * builders, so making one means calling it on a node. A load is only noted, in `requestedScene`;
 * `SceneTree::LoadRequestedScene` carries it out later.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneTree.h"

namespace lumi {

Node& Instantiate(const Template& build, const NodeRef& parent) {
    Node& root = (parent ? *parent : SceneRoot()).AddChild("");
    SceneTree::Current().Build([&] {
        build(root);
        // Named inside the build, so that the creation callbacks, which wait for the outermost
        // builder, already see the name. `typeid` on a reference gives the derived class, not
        // `Component`.
        if (root.Name().empty() && !root.Components().empty()) {
            const Component& first = *root.Components()[0];
            root.SetName(TypeName(typeid(first)));
        }
    });
    return root;
}

void RegisterTemplate(std::string path, Template build) {
    // A second builder for the same path replaces the first.
    SceneTree::Current().templates[std::move(path)] = std::move(build);
}

const Template* FindTemplate(std::string_view path) {
    const auto& templates = SceneTree::Current().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, build] : SceneTree::Current().templates) paths.push_back(path);
    return paths;
}

void RegisterScene(std::string name, Template build) {
    SceneTree::Current().scenes[std::move(name)] = std::move(build);
}

bool HasScene(std::string_view name) {
    return SceneTree::Current().scenes.contains(name);
}

Wait LoadSceneAsync(std::string name) {
    if (HasScene(name)) {
        SceneTree::Current().requestedScene = std::move(name);
    } else {
        LogError("There is no scene \"{}\"", name);
    }
    // The request is emptied before the new scene's builder runs. After an unknown name the wait
    // is over at once, unless another load is still pending.
    return Until([] { return !SceneTree::Current().requestedScene; });
}

const std::string& ActiveSceneName() {
    return SceneTree::Current().activeScene;
}

Node& SceneRoot() {
    return SceneTree::Current().Root();
}

Node* FindWithTag(std::string_view tag) {
    Node* found = nullptr;
    SceneRoot().Visit([&](Node& node) {
        // `Visit` goes on after a match, so `!found` is what keeps the first one.
        if (!found && node.Tag() == tag && node.ActiveInHierarchy() && !node.IsDoomed()) found = &node;
    });
    return found;
}

Node* FindOnLayer(std::string_view layer, Vector2 world) {
    Node* found = nullptr;
    SceneRoot().Visit([&](Node& node) {
        if (node.Layer() != layer || !node.ActiveInHierarchy() || node.IsDoomed()) return;
        // Each later match overwrites the one before, so the last node visited wins.
        if (node.ContainsWorldPoint(world)) found = &node;
    });
    return found;
}

}  // namespace lumi
