/*
 * Loads the layer's picture in `Awake`, which needs `m_RawImage` and `m_Tex2DBytesPath` set by
 * then.
 */
#include "frame/background/EffectLayerHepler.h"

namespace lumi {

void EffectLayerHepler::Awake() {
    m_RawImage->SetSprite(Sprite::Load(m_Tex2DBytesPath));
}

}  // namespace lumi
