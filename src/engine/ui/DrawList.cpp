/*
 * Flattens the tree into a list of graphics from back to front, and finds the one under a touch by
 * reading that list backwards. On the way down each node first works out what holds for itself
 * with `For`, then what its children get with `Below`.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

// Orders from -32768 to 32767 keep the layers apart. `UI` with order 5 gives 65536 + 5 = 65541,
// below `UpUI` at 131072.
constexpr int kOrdersPerLayer = 1 << 16;

void Collect(const Node& node, const Inherited& above, std::vector<DrawItem>& items) {
    // Returning here leaves out the whole subtree, so the node's own flag is enough.
    if (!node.ActiveSelf() || node.IsDoomed()) return;
    const Inherited own = above.For(node);
    // Added before the children, which therefore lie over it.
    if (Graphic* graphic = node.GetGraphic(); graphic && graphic->Enabled()) items.push_back({graphic, own});
    const Inherited below = own.Below(node);
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), below, items);
}

}  // namespace

Inherited Inherited::For(const Node& node) const {
    Inherited own = *this;
    if (const Canvas* canvas = node.GetCanvas(); canvas && canvas->Enabled()) {
        own.sortKey = static_cast<int>(canvas->Layer()) * kOrdersPerLayer + canvas->Order();
        // Only the clip starts afresh; alpha and touch blocking from above still hold.
        own.clip = Inherited().clip;
    }
    if (const CanvasGroup* group = node.GetCanvasGroup(); group && group->Enabled()) {
        // Alphas multiply, so 0.5 within 0.5 shows at 0.25. Once a group lets touches through, no
        // group below can take them back.
        own.alpha *= std::clamp(group->Alpha(), 0.0f, 1.0f);
        own.takesTouches &= group->BlocksRaycasts();
    }
    return own;
}

Inherited Inherited::Below(const Node& node) const {
    Inherited below = *this;
    // The clip holds for the children, not for the node itself, and can only shrink from one
    // clipping node to the next.
    if (node.ClipsChildren()) below.clip = clip.Intersect(node.WorldRect());
    return below;
}

void CollectGraphics(std::vector<DrawItem>& items) {
    items.clear();
    Collect(SceneRoot(), {}, items);
    const auto sortKey = [](const DrawItem& item) { return item.inherited.sortKey; };
    // The sort must be stable, because graphics with equal keys rely on their tree order.
    if (!std::ranges::is_sorted(items, {}, sortKey)) std::ranges::stable_sort(items, {}, sortKey);
}

Node* NodeUnder(Vector2 screen) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(screen)) return nullptr;
    const Vector2 world = Screen::ToWorld(screen);
    auto& items = Run::Get<std::vector<DrawItem>>();
    CollectGraphics(items);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        Graphic& graphic = *item->graphic;
        // Alpha is not looked at, so a fully faded graphic still takes touches unless its group
        // lets them through.
        if (!graphic.RaycastTarget() || !item->inherited.takesTouches || !item->inherited.clip.Contains(world))
            continue;
        Node& node = graphic.GetNode();
        // The rectangle comes first, since `HitTest` expects a point inside it.
        if (node.ContainsWorldPoint(world) && graphic.HitTest(node.InverseTransformPoint(world))) return &node;
    }
    return nullptr;
}

}  // namespace lumi
