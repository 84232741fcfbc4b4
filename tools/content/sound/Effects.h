#pragma once

#include "sound/Sound.h"

namespace lumi::content {

/// Every sound effect of the game, ready to be mastered.
std::vector<Sound> ComposeEffects();

}  // namespace lumi::content
