#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Mesh.h"
#include "engine/scene/Node.h"

namespace lumi {

/// What a node shows; a node has at most one. Its mesh is rebuilt only when it changes, and it takes no touches unless
/// told to.
class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool takesTouches) { m_RaycastTarget = takesTouches; }
    /// Asked for a point of the node's own space that lies in its rectangle.
    virtual bool HitTest(Vector2 /*local*/) { return true; }

    /// The size that layouts give the graphic when they ask it.
    virtual Vector2 PreferredSize() { return {0, 0}; }

    void SetMeshDirty() { m_MeshDirty = true; }

    /// The mesh with its effects applied, rebuilt if need be. `scale` is the node's scale on its canvas.
    const Mesh& CurrentMesh(TextureStore* store, float canvasDensity, float scale);
    /// Whether the mesh is laid out in whole pixels and should be drawn on them.
    virtual bool SnapsToPixels() const { return false; }
    /// The sprite whose picture the mesh shows, if any.
    virtual const Sprite* ShownSprite() const { return nullptr; }

protected:
    /// Adds the graphic to an empty mesh, in the graphic's colour.
    virtual void FillMesh(Mesh& mesh) = 0;

private:
    Color m_Color;
    bool m_RaycastTarget = false;
    bool m_MeshDirty = true;
    Mesh m_Mesh;
    Rect m_MeshRect;
    int m_MeshGeneration = 0;
    float m_MeshScale = 1;
    float m_LastScale = 0;
};

/// Changes the mesh of the graphic on its node after each rebuild.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
    void SetMeshDirty();
};

/// Takes touches and shows nothing.
class TouchArea : public Graphic {
public:
    TouchArea() { SetRaycastTarget(true); }

protected:
    void FillMesh(Mesh&) override {}
};

}  // namespace lumi
