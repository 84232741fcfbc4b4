#pragma once

#include <string>

#include "drive/ScriptedGame.h"

namespace lumi {

/// Carries out one line of a script and gives its answer, one line of JSON.
std::string Answer(ScriptedGame& game, const std::string& line);

}  // namespace lumi
