#pragma once

#include "engine/ui/Text.h"

namespace lumi {

/// Writes the number of frames of each second into a text.
class FrameRateShow : public Component {
public:
    Ref<Text> text;

protected:
    void Start() override;

private:
    Routine CountFrames();
};

}  // namespace lumi
