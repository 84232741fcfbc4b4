#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Run.h"
#include "sdk/Settings.h"

namespace lumi {

/// One run of the game, from the loading scene to its end. Whoever makes it runs its frames.
class Game {
public:
    /// `prepare` hands the run its clock, seed and device, and may change the preferences, before any game code runs.
    /// Throws one clear line when the game cannot start.
    Game(const std::filesystem::path& playerData, const Settings& settings, const std::function<void()>& prepare);
    ~Game();

    /// Throws one clear line when the game's data is not whole.
    static void CheckGameData();

private:
    Run m_Run;
};

}  // namespace lumi
