#pragma once

#include <string>

#include "sound/Clip.h"

namespace lumi::content {

/// What a sound is for, which settles how loud it is and the room it plays in.
enum class Role {
    Tick,     ///< heard all the time, or many times in a row
    Cue,      ///< answers one move of the player's
    Fanfare,  ///< marks a reward or the end of a level
    Music,    ///< repeats behind everything else
};

/// A sound under the name that the game plays it by. Until it is mastered, its clip is dry and of any length and level.
struct Sound {
    std::string name;
    Role role;
    double seconds;
    Clip clip;
};

}  // namespace lumi::content
