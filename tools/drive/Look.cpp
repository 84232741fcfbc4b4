/*
 * Answers a script's questions about the scene: where a node lies in the window, whether it can be
 * seen, and how much is alive. IsShown rests on InheritedBy, which gathers the alpha and clip that
 * come down from the ancestors. ActiveNodes and CountLive walk the same tree without its root, but
 * CountLive also counts inactive and doomed nodes.
 */
#include "drive/Look.h"

#include "engine/motion/Routines.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"

namespace lumi {
namespace {

constexpr float kFaintest = 0.01f;
constexpr float kSmallestPixels = 1;

Inherited InheritedBy(const Node& node) {
    // Recurses up to the root first and then works back down, so each level builds on its parent's
    // result.
    const Node* parent = node.Parent();
    return (parent ? InheritedBy(*parent).Below(*parent) : Inherited()).For(node);
}

}  // namespace

Rect WindowRectOf(const Node& node) {
    return (Affine{{1, 0}, {0, -1}, Screen::ToWindow({0, 0})} * Screen::Camera()).Bounds(node.WorldRect());
}

bool IsShown(const Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDoomed()) return false;
    const Inherited inherited = InheritedBy(node);
    const Graphic* graphic = node.GetGraphic();
    // Alphas multiply: 0.1 inherited and 0.05 of its own give 0.005, which is too faint. A node
    // without a graphic counts as 1.
    if (inherited.alpha * (graphic ? graphic->Alpha() : 1) < kFaintest) return false;
    const Rect seen = node.WorldRect().Intersect(inherited.clip);
    if (seen.Empty()) return false;
    const Vector2 size = Screen::Camera().Bounds(seen).Intersect({{0, 0}, Screen::Size()}).Size();
    return size.x >= kSmallestPixels && size.y >= kSmallestPixels;
}

std::vector<Ref<Node>> ActiveNodes() {
    std::vector<Ref<Node>> nodes;
    SceneRoot().Visit([&](Node& node) {
        if (node.Parent() && node.ActiveInHierarchy() && !node.IsDoomed()) nodes.emplace_back(node);
    });
    return nodes;
}

std::vector<std::string> OpenDialogs() {
    return UIManager::CheckInstance() ? UIManager::Instance().OpenPaths() : std::vector<std::string>();
}

LiveCounts CountLive() {
    LiveCounts counts{.tweens = Run::Get<Tweener>().Count(),
                      .routines = Run::Get<Routines>().Count(),
                      .listeners = EventManager::Instance().ListenerCount()};
    SceneRoot().Visit([&](const Node& node) { counts.nodes += node.Parent() != nullptr; });
    return counts;
}

}  // namespace lumi
