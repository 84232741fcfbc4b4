/*
 * Keeps the structure of the scene tree and carries activity and destruction down through it. A
 * node caches whether it is active together with its ancestors; SetActive and SetParent first
 * bring that cache up to date in the whole subtree, then let the components react. Destroy only
 * marks and queues, and the scene tree frees the nodes later. Operations on siblings or the parent
 * need a node that has a parent.
 */
#include "engine/scene/Node.h"

#include <limits>

#include "engine/motion/Routines.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace lumi {

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name) {
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(std::move(name)));
    child.m_Parent = this;
    // A new node is active itself, so its parent's state is its own, and one added below a doomed
    // node is freed with it.
    child.m_ActiveInHierarchy = m_ActiveInHierarchy;
    child.m_Doomed = m_Doomed;
    NotifyOwnLayout();
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPlace) {
    if (&parent == m_Parent || m_Doomed) return;
    for (const Node* above = &parent; above; above = above->m_Parent) {
        if (above == this) throw std::logic_error("A node cannot be put below itself: " + Path());
    }
    const Affine toWorld = ToWorld();
    const Vector2 size = Size();
    const Vector2 scale = WorldScale();
    // Gathers the world rotation, from which that of the new ancestors is taken below: 10 degrees
    // under 30 becomes 40, then -5 under 45.
    for (const Node* above = m_Parent; keepWorldPlace && above; above = above->m_Parent)
        m_Rotation += above->m_Rotation;

    m_Parent->NotifyOwnLayout();
    // Detach looks the node up in its old parent, so it must run before m_Parent changes.
    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    InvalidateTransform();
    if (keepWorldPlace) {
        for (const Node* above = m_Parent; above; above = above->m_Parent) m_Rotation -= above->m_Rotation;
        if (const Vector2 outer = parent.WorldScale(); outer.x != 0 && outer.y != 0) m_Scale = scale / outer;
        SetSize(size);
        SetPosition(toWorld.origin);
    }
    Resized();
    if (parent.m_Doomed) Destroy();
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_Children) {
        // Names may repeat: when the first "Content" has no "Title" below it, the search goes on
        // to the next "Content".
        if (child->m_Doomed || child->m_Name != path.substr(0, slash)) continue;
        if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // Leaves out the root's name: Title in Menu in the root gives "Menu/Title".
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

int Node::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // Taken out first, so the index counts the other siblings: in A, B, C, setting A to 1 gives B,
    // A, C.
    auto self = Detach();
    auto& siblings = m_Parent->m_Children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
    m_Parent->NotifyOwnLayout();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active) return;
    NotifyLayout();
    RefreshActive();
}

void Node::RefreshActive() {
    if (m_ActiveInHierarchy == (m_ActiveSelf && m_Parent->m_ActiveInHierarchy)) return;
    // Parents are visited before their children, so each node reads a parent flag that is already
    // new.
    Visit([](Node& node) { node.m_ActiveInHierarchy = node.m_ActiveSelf && node.m_Parent->m_ActiveInHierarchy; });
    if (!m_ActiveInHierarchy) Run::Get<Routines>().StopInactive();
    RefreshComponents();
}

void Node::RefreshComponents() {
    // By index, because the callbacks may add components and children.
    for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->Refresh();
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->RefreshComponents();
}

void Node::Destroy() {
    if (m_Doomed) return;
    Visit([](Node& node) { node.m_Doomed = true; });
    SceneTree::Current().m_DoomedNodes.emplace_back(this);
    m_Parent->NotifyOwnLayout();
}

void Node::DestroyAfter(float seconds) {
    DelayedCall(seconds, {this, &Node::Destroy});
}

void Node::Visit(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : m_Children) child->Visit(visit);
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *m_Components.emplace_back(std::move(owned));
    component.m_Node = this;
    FindDrawingComponents();
    if (&component == m_Canvas) m_Canvas->FitScreen();
    // Runs last, since Awake may already ask for the node, its graphic or its canvas.
    component.Refresh();
    return component;
}

void Node::FindDrawingComponents() {
    m_Graphic = Get<Graphic>();
    m_Canvas = Get<Canvas>();
    m_CanvasGroup = Get<CanvasGroup>();
}

void Node::NotifyLayout() {
    NotifyOwnLayout();
    if (m_Parent) m_Parent->NotifyOwnLayout();
}

void Node::NotifyOwnLayout() {
    // The loop holds iterators, so OnLayoutChanged must not add components to this node.
    for (const auto& component : m_Components) component->OnLayoutChanged();
}

}  // namespace lumi
