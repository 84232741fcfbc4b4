#pragma once

#include "engine/ui/Slider.h"

namespace lumi {

/// The short scene after a social login: fills its bar while the profile settles, then goes home.
class FBLoadPanel : public Component {
public:
    static constexpr const char* kScene = "LoadFacebook";

    /// From 0 to 100.
    Ref<Slider> LoadingSlider;

private:
    void Start() override;
};

void BuildLoadFacebookScene(Node& root);

}  // namespace lumi
