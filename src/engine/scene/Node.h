#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lumi {

class Canvas;
class CanvasGroup;
class Graphic;

/// One object of the scene tree: a rectangle placed in its parent's by anchors and a pivot, with children and
/// components, which it owns. A new node is 100 by 100 and centred on its parent.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    // The tree. Later siblings are drawn over earlier ones.

    Node& AddChild(std::string name);
    Node* Parent() const { return m_Parent; }
    /// Moves the node to the end of another's children, keeping its place on the screen or else its local values.
    void SetParent(Node& parent, bool keepWorldPlace = true);
    /// Children marked for destruction are listed until the end of the frame.
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    /// A descendant by its path of names, "Content/Title"; null when there is none.
    Node* Find(std::string_view path) const;
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// Marks the node and all below it: they are no longer drawn, touched or moved, and are freed when the frame ends.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return m_Doomed; }
    /// Lets a node at the top of the scene survive scene loads.
    void KeepAcrossScenes() { m_Kept = true; }

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T` and has not been removed, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get()); found && !component->m_Doomed) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The `T` of this node or of its nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParent<T>();
    }

    /// The `T` of this node and of each node below it, inactive ones included, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        Visit([&](Node& node) {
            if (T* found = node.Get<T>()) all.emplace_back(found);
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Calls `visit` for this node and all below it, in tree order. It must not change the tree.
    void Visit(const std::function<void(Node&)>& visit);

    // The rectangle. Anchors and pivot are shares of a rectangle: (0, 0) lower left, (1, 1) upper right.

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Vector2 anchor) { SetAnchors(anchor, anchor); }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    /// The pivot's distance from the anchors.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The lower-left and upper-right corners' distances from their anchors.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    /// The real size, whatever the anchors.
    Vector2 Size() const;
    void SetSize(Vector2 size) { SetSizeDelta(m_SizeDelta + size - Size()); }
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // The transform. World space is the camera's: 10 units high, centred on the origin.

    /// The pivot's distance from the parent's pivot.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vector2 Position() const { return ToWorld().origin; }
    void SetPosition(Vector2 world);
    Vector2 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vector2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector2(scale)); }
    /// The scale with those of all ancestors.
    Vector2 WorldScale() const;
    /// Degrees counter-clockwise, relative to the parent.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees);
    /// Degrees about the horizontal and the vertical axis, as a card flips.
    Vector2 Tilt() const { return m_Tilt; }
    void SetTilt(Vector2 degrees);
    const Affine& ToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return ToWorld()(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return ToWorld().Inverse()(world); }
    bool ContainsWorldPoint(Vector2 world) const;

    /// Whether what is below this node is drawn and touched only inside its rectangle.
    bool ClipsChildren() const { return m_ClipsChildren; }
    void SetClipsChildren(bool clips) { m_ClipsChildren = clips; }
    /// The layer that `FindOnLayer` tests this node under.
    const std::string& Layer() const { return m_Layer; }
    void SetLayer(std::string layer) { m_Layer = std::move(layer); }

    /// Tells the components of this node and of its parent through `OnLayoutChanged`.
    void NotifyLayout();

    // What the drawing pass asks of every node, kept at hand. A node has at most one of each.
    Graphic* GetGraphic() const { return m_Graphic; }
    Canvas* GetCanvas() const { return m_Canvas; }
    CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup; }

private:
    friend class Component;
    friend class SceneTree;

    Component& Attach(std::unique_ptr<Component> owned);
    void FindDrawingComponents();
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void RefreshComponents();
    void NotifyOwnLayout();
    Vector2 AnchorPoint() const;
    void InvalidateTransform();
    void Resized();

    std::string m_Name;
    std::string m_Tag;
    std::string m_Layer;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Graphic* m_Graphic = nullptr;
    Canvas* m_Canvas = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition{0};
    Vector2 m_SizeDelta{100};
    Vector2 m_Scale{1};
    Vector2 m_Tilt{0};
    float m_Rotation = 0;
    mutable Affine m_ToWorld;
    mutable bool m_TransformStale = true;

    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Doomed = false;
    bool m_Kept = false;
    bool m_ClipsChildren = false;
};

/// A parameter that takes a node or anything on one: a reference, pointer or `Ref` to a node or a component.
class NodeRef : public Ref<Node> {
public:
    NodeRef() = default;
    NodeRef(Node& node) : Ref(node) {}
    NodeRef(Node* node) : Ref(node) {}
    NodeRef(const Component& component) : Ref(component.GetNode()) {}
    NodeRef(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}
    template <class T>
    NodeRef(const Ref<T>& target) : NodeRef(target.Get()) {}
};

}  // namespace lumi
