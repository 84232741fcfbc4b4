#pragma once

#include "engine/scene/Component.h"

namespace lumi {

/// Reads and logs the engine's remote settings. No rule of the game depends on them.
class RemoteSettingProvider : public Component {
public:
    static int InterstitalAdStartLevel();
    static int InterstitalAdStep();
    static int InterstitalLevelStartAdStep();
    static bool MoPubMediationState();
    static bool IsBannerEnable();
    static bool IsBannerVisible(int level);

private:
    void Start() override;
};

}  // namespace lumi
