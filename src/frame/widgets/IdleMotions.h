#pragma once

#include "engine/scene/Component.h"

// Components that keep their node moving by themselves.

namespace lumi {

/// Wobbles like a jelly for as long as it is enabled.
class JellyAnimition : public Component {
public:
    void OnAnimition(bool play);

protected:
    void OnEnable() override { OnAnimition(true); }
    void OnDisable() override { OnAnimition(false); }
};

/// Rotates steadily about each axis whose flag is set; z is the axis that points out of the screen.
class r : public Component {
public:
    /// Degrees a second.
    float speed = 0;
    bool ForwardX = false;
    bool ForwardY = false;
    bool ForwardZ = false;
    bool ReverseX = false;
    bool ReverseY = false;
    bool ReverseZ = false;

private:
    void Update() override;
};

}  // namespace lumi
