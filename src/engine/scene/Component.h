#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Run.h"
#include "engine/motion/Routine.h"

namespace lumi {

class Node;

/// One behaviour of a node, made by `Node::Add`. The node is not known in the constructor: set up in `Awake`.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }

    /// A disabled component gets no start, per-frame or pointer callbacks, and a disabled graphic is not drawn.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Live; }

    /// Shows or hides the node.
    void SetActive(bool active);

    /// Removes this component alone, at the end of the frame. `GetNode().Destroy()` removes the node.
    void DestroyComponent();
    /// True once the component or its node has been marked for destruction.
    bool IsDoomed() const;

    /// Runs the routine at once up to its first wait. It stops when the node is deactivated or the component is
    /// destroyed, and does not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the node is first active and its template has been built whole.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only when `Awake` has run. Routines, tweens and listeners end with their owner and need no care here.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The size or wanted size of the node or of a child changed, or a child came, went, moved up or down or hid.
    virtual void OnLayoutChanged() {}

private:
    friend class Node;
    friend class SceneTree;

    // A component that does not override these two drops out of their lists after one call.
    /// Every frame, before routines and tweens.
    virtual void Update() { m_WantsUpdate = false; }
    /// Every frame, after routines and tweens and before drawing.
    virtual void LateUpdate() { m_WantsLateUpdate = false; }

    /// Runs the creation, enable or disable callbacks that the component's state now calls for.
    void Refresh();

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Doomed = false;
    bool m_WantsUpdate = true;
    bool m_WantsLateUpdate = true;
};

/// Gives a component a static `Instance()`: a handle that the component sets when it is created
/// (`Instance() = this`) and that tests false before and after.
template <class T>
struct Published {
    static Ref<T>& Instance() { return Run::Get<Ref<T>>(); }
};

}  // namespace lumi
