#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "frame/audio/AudioModule.h"

namespace lumi {

/// Plays a sound when its node is tapped.
class ClickAudio : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (playAudio) PlaySound(ClickName);
    }

    std::string ClickName = "click";
    bool playAudio = true;
};

}  // namespace lumi
