#pragma once

#include "engine/ui/Graphic.h"

namespace lumi {

/// Shows a sprite in the node's rectangle.
class Image : public Graphic {
public:
    /// How a picture meets a rectangle of another shape.
    enum class Fit { Contain, Cover, Stretch };

    explicit Image(Sprite sprite = {}, Color color = kWhite);

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite);
    void SetFit(Fit fit);
    /// Rounds the corners of a picture.
    void SetCornerRadius(float radius);

    /// The share that is shown, from the left edge on, or from the bottom when vertical.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount, bool vertical = false);

    /// Sizes the node to its picture; a shape has no size and leaves it alone.
    void SetNativeSize();
    Vector2 PreferredSize() override { return m_Sprite.NativeSize(); }
    const Sprite* ShownSprite() const override { return &m_Sprite; }

protected:
    void FillMesh(Mesh& mesh) override;

private:
    void AddPicture(Mesh& mesh, Rect rect) const;

    Sprite m_Sprite;
    Fit m_Fit = Fit::Contain;
    float m_CornerRadius = 0;
    float m_FillAmount = 1;
    bool m_FillsVertically = false;
};

}  // namespace lumi
