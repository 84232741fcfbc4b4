#pragma once

#include "engine/scene/Component.h"

namespace lumi {

/// Makes the canvas of its node keep the reference height on a screen narrower than the reference, and else the width.
class ScreenAdaptate : public Component {
public:
    void AutoSetAdaptate();

protected:
    void Start() override { AutoSetAdaptate(); }
};

}  // namespace lumi
