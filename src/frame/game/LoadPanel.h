#pragma once

#include "engine/ui/Slider.h"

namespace lumi {

/// The loading screen: fills its bar, then takes a new player to the first level and everyone else home.
class LoadPanel : public Component {
public:
    /// From 0 to 100.
    Ref<Slider> LoadingSlider;

private:
    void Start() override;
    void OnBarFull(bool isNewPlayer);
};

}  // namespace lumi
