#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Node.h"

namespace lumi {

inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A node or component that a view has just made, with one-line ways to place it. It converts to whatever a field or
/// a parent parameter wants: `panel.m_Title = skin::Label(body, "Title", ...).At(kTop, 0, -80);`
template <class T>
class Placed {
public:
    Placed(T& made) : m_Made(&made) {}

    T* operator->() const { return m_Made; }
    T& operator*() const { return *m_Made; }
    Node& GetNode() const { return *NodeRef(m_Made); }

    operator NodeRef() const { return m_Made; }
    /// A handle to the thing made, to its node, or to another component of its node.
    template <class U>
    operator Ref<U>() const {
        if constexpr (std::is_convertible_v<T*, U*>) {
            return m_Made;
        } else if constexpr (std::is_same_v<U, Node>) {
            return GetNode();
        } else {
            return *Ref<U>(GetNode().template Get<U>());
        }
    }

    /// Puts the pivot at a distance from the anchor, which is the parent's centre unless one is given.
    Placed At(float x, float y) const { return Do(&Node::SetAnchoredPosition, Vector2(x, y)); }
    Placed At(Vector2 anchor, float x, float y) const { return Do(&Node::SetAnchor, anchor).At(x, y); }
    Placed Size(float width, float height) const { return Do(&Node::SetSizeDelta, Vector2(width, height)); }
    Placed Size(float side) const { return Size(side, side); }
    Placed Pivot(Vector2 pivot) const { return Do(&Node::SetPivot, pivot); }
    Placed Rotated(float degrees) const { return Do(&Node::SetRotation, degrees); }
    Placed Hidden() const { return Do(&Node::SetActive, false); }
    Placed Tagged(std::string tag) const { return Do(&Node::SetTag, std::move(tag)); }
    Placed Scaled(float scale) const {
        GetNode().SetLocalScale(scale);
        return *this;
    }

    /// Fills the parent, less a margin on each side.
    Placed Stretch(float left, float top, float right, float bottom) const {
        GetNode().SetAnchors(kBottomLeft, kTopRight);
        GetNode().SetOffsets({left, bottom}, {-right, -top});
        return *this;
    }
    Placed Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }

    /// Adds another component to the node and goes on with that one.
    template <class U, class... Args>
    Placed<U> With(Args&&... args) const {
        return GetNode().template Add<U>(std::forward<Args>(args)...);
    }

private:
    template <class Argument>
    Placed Do(void (Node::*set)(Argument), Argument argument) const {
        (GetNode().*set)(std::move(argument));
        return *this;
    }

    T* m_Made;
};

/// A new child that only holds other nodes.
inline Placed<Node> Group(const NodeRef& parent, std::string name) {
    return parent->AddChild(std::move(name));
}

/// A new child with one component.
template <class T, class... Args>
Placed<T> Make(const NodeRef& parent, std::string name, Args&&... args) {
    return parent->AddChild(std::move(name)).template Add<T>(std::forward<Args>(args)...);
}

}  // namespace lumi
