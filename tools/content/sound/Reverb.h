#pragma once

#include "sound/Clip.h"

namespace lumi::content {

/// A space to play in: the seconds its echo takes to fall by 60 dB, and how much of it is heard.
struct Room {
    double decay;
    float wet;
};

/// Adds the room's echo to the clip, which grows by the length of that echo.
void AddReverb(Clip& clip, Room room);

}  // namespace lumi::content
