#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace lumi {

/// Builds a piece of the tree on a fresh node. To copy a template is to call its builder again. A scene's builder
/// gets the root of the tree and adds the scene's top nodes to it.
using Template = std::function<void(Node& root)>;

/// Builds the template whole under `parent` (or at the top of the scene), and only then runs its creation callbacks.
/// Unless the builder names it, the node is named after its first component.
Node& Instantiate(const Template& build, const NodeRef& parent = {});

/// The same, giving the `T` of the template's root.
template <class T>
T& Instantiate(const Template& build, const NodeRef& parent = {}) {
    return *Ref<T>(Instantiate(build, parent).Get<T>());
}

void RegisterTemplate(std::string path, Template build);
/// Null when no template has that path.
const Template* FindTemplate(std::string_view path);
std::vector<std::string> TemplatePaths();

void RegisterScene(std::string name, Template build);
bool HasScene(std::string_view name);

/// Replaces the scene at the start of the next frame. A routine that awaits the result goes on after the new scene's
/// creation callbacks and before its start callbacks. An unknown name is logged and changes nothing.
Wait LoadSceneAsync(std::string name);
const std::string& ActiveSceneName();

/// The parent of every top node.
Node& SceneRoot();
/// The first active node with that tag, or null.
Node* FindWithTag(std::string_view tag);
/// The last active node of that layer whose rectangle holds the point, or null.
Node* FindOnLayer(std::string_view layer, Vector2 world);

}  // namespace lumi
