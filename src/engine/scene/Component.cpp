/*
 * Turns changes of the enabled flag and of the node's activity into lifecycle callbacks, all
 * through Refresh, which fires OnEnable or OnDisable only on a real difference. Destruction is
 * merely marked and queued on the scene tree.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/motion/Routines.h"
#include "engine/scene/SceneTree.h"

namespace lumi {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled) Refresh();
}

void Component::SetActive(bool active) {
    m_Node->SetActive(active);
}

void Component::DestroyComponent() {
    if (std::exchange(m_Doomed, true)) return;
    SceneTree::Current().m_DoomedComponents.emplace_back(this);
    // The lookup skips doomed components, so the node lets go of its cached pointer to this one at
    // once.
    m_Node->FindDrawingComponents();
}

bool Component::IsDoomed() const {
    return m_Doomed || m_Node->IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Node->ActiveInHierarchy()) return {};
    return Run::Get<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Run::Get<Routines>().StopAllOf(*this);
}

void Component::Refresh() {
    if (!m_Node || IsDoomed()) return;
    if (!m_Awake) {
        if (!m_Node->ActiveInHierarchy()) return;
        if (SceneTree& tree = SceneTree::Current(); tree.m_BuildDepth > 0) {
            tree.m_Unborn.emplace_back(this);
            return;
        }
        // Set before the call, so that a SetEnabled inside Awake cannot run Awake again.
        m_Awake = true;
        Guarded([this] { Awake(); });
    }
    const bool live = m_Enabled && m_Node->ActiveInHierarchy();
    if (std::exchange(m_Live, live) == live) return;
    if (live && !m_Started) SceneTree::Current().m_Starting.emplace_back(this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace lumi
