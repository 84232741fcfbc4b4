#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace lumi {

/// Fills the image of a background layer with its landscape.
class EffectLayerHepler : public Component {
public:
    Sprite GetTexture2D() const { return m_RawImage->GetSprite(); }

    Ref<Image> m_RawImage;
    std::string m_Tex2DBytesPath;

protected:
    void Awake() override;
};

/// The layer that shows the picture "Textures/<layerPath>" with a few quiet particles; empty without such a picture.
Template LandscapeTemplate(const std::string& layerPath);

}  // namespace lumi
