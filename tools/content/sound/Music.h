#pragma once

#include "sound/Sound.h"

namespace lumi::content {

/// The background music, a slow piece for piano, harp and soft strings, ready to be mastered.
Sound ComposeMusic();

}  // namespace lumi::content
