#pragma once

#include "sound/Sound.h"

namespace lumi::content {

/// Finishes a sound: puts it in its room, cuts it to length and brings it to the loudness of its role.
void Master(Sound& sound);

/// Throws, naming the sound, when a mastered one is too loud or too quiet, is off centre, or would click at an end
/// or at its seam.
void Check(const Sound& sound);

}  // namespace lumi::content
