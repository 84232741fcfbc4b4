#pragma once

#include <memory>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace lumi {

/// Tints the graphic of its node with a gradient towards `color`.
class ColorGradualChange : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override;

    /// The colour is reached at the top, or at the right.
    Axis mDirection = kVertical;
    Color color = kWhite;
    /// Whatever the direction, the colour is reached along the upright middle line of each quad.
    bool isMid = true;

private:
    void TintMiddles(Mesh& mesh) const;
    void TintAcross(Mesh& mesh) const;
};

/// Draws the plain image of its node with a mesh that leaves out the picture's transparent margins.
class PolygonImage : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override;

private:
    /// The picture's visible bands, found once: its pixels are let go once it is in the atlas.
    std::weak_ptr<Picture> m_BandsOf;
    std::vector<Rect> m_Bands;
};

}  // namespace lumi
