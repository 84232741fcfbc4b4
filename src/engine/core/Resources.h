#pragma once

#include <filesystem>
#include <string_view>

namespace lumi {

/// Where the run finds the game's read-only data, and where it keeps the player's.
struct Resources {
    std::filesystem::path gameData;
    std::filesystem::path playerData;

    /// The `data` folder beside the folder of the running program.
    static std::filesystem::path DefaultGameData();

    /// A file of the game's data, such as "Sounds/click.wav".
    static std::filesystem::path GameFile(std::string_view path);
    /// A file in the player's data folder.
    static std::filesystem::path PlayerFile(std::string_view path);
};

}  // namespace lumi
