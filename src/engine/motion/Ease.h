#pragma once

namespace lumi {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuint,
    InBack,
    OutBack,
    InOutBack,
};

/// How far an animation has come when the share `t` of its time has passed.
float Evaluate(Ease ease, float t);

}  // namespace lumi
