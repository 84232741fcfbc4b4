/*
 * Places the children of a node in a line or a grid, or sizes a node to its own graphic. A change
 * only marks a layout; the marked layout is rebuilt later in LateUpdate, or at once through
 * Rebuild. A rebuild gathers the children that take part, lets their own layouts settle, runs the
 * subclass's Arrange, and then offers the parent's layout a turn. Each Arrange that places
 * children calls FitTo first, because alignment depends on the node's final size.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Placed.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

// A disabled element counts as none, so its sizes and its ignored flag both lose their effect.
const LayoutElement* ElementOf(const Node& node) {
    const auto* element = node.Get<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

bool TakesPart(const Node& node) {
    const auto* element = ElementOf(node);
    return node.ActiveSelf() && !node.IsDoomed() && !(element && element->Ignored());
}

// Positions here are measured from the parent's top left, rightwards and downwards.

Vector2 AlignedCorner(const Node& parent, const Padding& padding, Vector2 alignment, Vector2 size) {
    // Negative when the content is larger than the node; centred content then sticks out equally
    // on both sides. With 500 units of room and 300 of content, an alignment of 0.5 starts at 100.
    const Vector2 spare = parent.Size() - padding.Total() - size;
    // Alignment counts upwards and corners count downwards, hence 1 - y.
    return Vector2(padding.left, padding.top) + spare * Vector2(alignment.x, 1 - alignment.y);
}

void Place(Node& child, Vector2 corner, Vector2 size) {
    child.SetAnchor(kTopLeft);
    child.SetSizeDelta(size);
    // The anchored position is that of the pivot, with y upwards. Corner (10, 20), size (100, 50)
    // and a central pivot give (10, -70) + (50, 25) = (60, -45).
    child.SetAnchoredPosition(Vector2(corner.x, -corner.y - size.y) + size * child.Pivot());
}

void RebuildIfChanged(const Node* node) {
    if (auto* layout = node ? node->Get<Layout>() : nullptr) layout->RebuildIfChanged();
}

}  // namespace

void LayoutElement::SetPreferredSize(Vector2 size) {
    m_PreferredSize = size;
    GetNode().NotifyLayout();
}

void LayoutElement::SetIgnored(bool ignored) {
    m_Ignored = ignored;
    GetNode().NotifyLayout();
}

void Layout::Rebuild() {
    // A child's rebuild ends by asking this layout to rebuild, and it is still marked as changed
    // during the first pass; without the guard the two would call each other.
    if (m_Rebuilding) return;
    m_Rebuilding = true;
    Node& node = GetNode();
    m_Children.clear();
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (TakesPart(node.Child(i))) m_Children.push_back(&node.Child(i));
    }

    // Children may size themselves, and then have to follow the size that they were given.
    for (Node* child : m_Children) lumi::RebuildIfChanged(child);
    Arrange(m_Children);
    // Marks made by the arranging itself are dropped here. One made during the second pass below
    // stays for a later rebuild.
    m_Changed = false;
    for (Node* child : m_Children) lumi::RebuildIfChanged(child);
    m_Rebuilding = false;
    lumi::RebuildIfChanged(node.Parent());
}

void Layout::RebuildIfChanged() {
    if (m_Changed && Enabled()) Rebuild();
}

void Layout::FitTo(Vector2 size) {
    if (m_Fit == FitSize::None) return;
    const Vector2 present = GetNode().Size();
    GetNode().SetSize({m_Fit == FitSize::Height ? present.x : size.x, m_Fit == FitSize::Width ? present.y : size.y});
}

void RebuildLayout(const NodeRef& node) {
    const auto layouts = node->GetAllInChildren<Layout>();
    // Taken from the back, so that a layout listed after its ancestor is settled before the
    // ancestor measures it.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        if ((*layout)->Enabled()) (*layout)->Rebuild();
    }
}

void LineLayout::SetSpacing(float spacing) {
    m_Options.spacing = spacing;
    OnLayoutChanged();
}

Vector2 LineLayout::WantedSize(Node& child) const {
    Vector2 size = child.Size();
    // Later sources win: the child's own size, then its text along the line, then each side that
    // the element sets, 0 included. In a horizontal line, a child of 200 x 50 with a text 120 wide
    // and an element of (-1, 80) gets 120 x 80.
    if (auto* text = m_Options.measuresTexts ? child.Get<Text>() : nullptr) {
        size[m_Axis] = text->PreferredSize()[m_Axis];
    }
    if (const auto* element = ElementOf(child)) {
        for (Axis axis : {kHorizontal, kVertical}) {
            if (element->PreferredSize()[axis] >= 0) size[axis] = element->PreferredSize()[axis];
        }
    }
    return size;
}

void LineLayout::Arrange(const std::vector<Node*>& children) {
    const Node& node = GetNode();
    const int across = 1 - m_Axis;
    Vector2 total{0};
    for (Node* child : children) {
        // Done before measuring, because WantedSize starts from the size that the child has.
        if (m_Options.stretches) {
            Vector2 size = child->Size();
            size[across] = (node.Size() - m_Options.padding.Total())[across];
            child->SetSize(size);
        }
        const Vector2 size = WantedSize(*child);
        // No spacing before the first: three children of 100 with a spacing of 20 make 340.
        total[m_Axis] += size[m_Axis] + (child == children.front() ? 0 : m_Options.spacing);
        total[across] = std::max(total[across], size[across]);
    }
    FitTo(total + m_Options.padding.Total());

    // Read after FitTo, which may have resized the node.
    float next = AlignedCorner(node, m_Options.padding, m_Options.alignment, total)[m_Axis];
    for (Node* child : children) {
        const Vector2 size = WantedSize(*child);
        // Across the line each child is aligned by its own size; along it the running position
        // takes over.
        Vector2 corner = AlignedCorner(node, m_Options.padding, m_Options.alignment, size);
        corner[m_Axis] = next;
        Place(*child, corner, size);
        next += size[m_Axis] + m_Options.spacing;
    }
}

void GridLayout::SetCellSize(Vector2 size) {
    m_Options.cellSize = size;
    OnLayoutChanged();
}

void GridLayout::SetSpacing(Vector2 spacing) {
    m_Options.spacing = spacing;
    OnLayoutChanged();
}

void GridLayout::SetColumns(int columns) {
    m_Options.columns = columns;
    OnLayoutChanged();
}

void GridLayout::Arrange(const std::vector<Node*>& children) {
    constexpr float kRoundingSlack = 0.01f;
    const Vector2 step = m_Options.cellSize + m_Options.spacing;
    const int count = static_cast<int>(children.size());
    int columns = m_Options.columns;
    if (columns <= 0) {
        // The last column needs no spacing after it, so one spacing is added to the room: 320 wide
        // with cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns. The slack keeps an
        // exact fit from being rounded down to 2.
        const float room = GetNode().Size().x - m_Options.padding.Total().x + m_Options.spacing.x + kRoundingSlack;
        columns = step.x > 0 ? std::max(1, static_cast<int>(room / step.x)) : 1;
    }
    // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3.
    const Vector2 cells(std::min(columns, count), (count + columns - 1) / columns);
    // Without children there are no cells, and taking off the spacing would leave a negative size.
    const Vector2 total = glm::max(cells * step - m_Options.spacing, Vector2(0));
    FitTo(total + m_Options.padding.Total());

    const Vector2 corner = AlignedCorner(GetNode(), m_Options.padding, m_Options.alignment, total);
    for (int i = 0; i < count; ++i) {
        Place(*children[i], corner + step * Vector2(i % columns, i / columns), m_Options.cellSize);
    }
}

void SizeFitter::Arrange(const std::vector<Node*>&) {
    // A node without a graphic keeps its size.
    if (Graphic* graphic = GetNode().GetGraphic()) FitTo(graphic->PreferredSize() + m_Padding.Total());
}

}  // namespace lumi
