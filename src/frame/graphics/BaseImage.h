#pragma once

#include "engine/ui/Graphic.h"

namespace lumi {

/// The base of graphics that cut their own mesh out of a picture. By itself it shows the picture in its rectangle.
class BaseImage : public Graphic {
public:
    explicit BaseImage(Sprite sprite = {}) : m_Sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { Replace(m_Sprite, std::move(sprite)); }
    /// What is shown: the override while there is one, else the sprite.
    const Sprite& OverrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetOverrideSprite(Sprite sprite) { Replace(m_OverrideSprite, std::move(sprite)); }

    Vector2 PreferredSize() override { return OverrideSprite().NativeSize(); }
    const Sprite* ShownSprite() const override { return &OverrideSprite(); }

protected:
    void FillMesh(Mesh& mesh) override { mesh.AddSprite(OverrideSprite(), GetNode().LocalRect(), GetColor()); }

private:
    void Replace(Sprite& stored, Sprite sprite) {
        if (sprite == stored) return;
        stored = std::move(sprite);
        SetMeshDirty();
        GetNode().NotifyLayout();
    }

    Sprite m_Sprite;
    Sprite m_OverrideSprite;
};

/// Takes touches and shows nothing.
class Empty4Raycast : public TouchArea {};

}  // namespace lumi
