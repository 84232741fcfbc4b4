/*
 * Keeps each graphic's mesh until its content, rectangle, density or texture store generation
 * changes, then refills it and lets the enabled effects on its node alter it.
 */
#include "engine/ui/Graphic.h"

#include "engine/draw/TextureStore.h"

namespace lumi {
namespace {

constexpr float kSmallestMeshScale = 0.1f;
constexpr float kLargestMeshScale = 3;

}  // namespace

void Graphic::SetColor(Color color) {
    // `|=` keeps an earlier mark when the colour is the same.
    m_MeshDirty |= std::exchange(m_Color, color) != color;
}

const Mesh& Graphic::CurrentMesh(TextureStore* store, float canvasDensity, float scale) {
    // A graphic is stretched while its scale moves, and made sharp again once that rests.
    if (std::abs(std::exchange(m_LastScale, scale) - scale) < 1e-5f && std::abs(scale - m_MeshScale) > 0.002f) {
        // With scales of 1, 1.5, 2 and 2 on successive calls, only the fourth sees the scale at
        // rest and moves the mesh from 1 to 2. The lower bound keeps a graphic shrunk to 0 from
        // getting a density of 0.
        m_MeshScale = std::clamp(scale, kSmallestMeshScale, kLargestMeshScale);
    }
    const float density = canvasDensity * m_MeshScale;
    const Rect rect = GetNode().LocalRect();
    const int generation = store ? store->Generation() : 0;
    if (!m_MeshDirty && rect == m_MeshRect && density == m_Mesh.Density() && generation == m_MeshGeneration) {
        return m_Mesh;
    }
    // Cleared before filling, so that a mark set while the mesh is being filled or altered leads
    // to another rebuild.
    m_MeshDirty = false;
    m_MeshRect = rect;
    m_MeshGeneration = generation;
    m_Mesh.Reset(store, density);
    FillMesh(m_Mesh);
    for (const auto& component : GetNode().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (!effect || !effect->IsActiveAndEnabled()) continue;
        // Effects run in the order of the node's components, each on the result of the one before.
        effect->ModifyMesh(m_Mesh);
        // An effect may reshape the mesh or clear its colours.
        m_Mesh.solid.clear();
        m_Mesh.plain.clear();
    }
    return m_Mesh;
}

void MeshEffect::SetMeshDirty() {
    if (Graphic* graphic = GetNode().GetGraphic()) graphic->SetMeshDirty();
}

}  // namespace lumi
