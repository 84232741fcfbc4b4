/*
 * Builds paths to game and player files from the run's Resources.
 */
#include "engine/core/Resources.h"

#include "engine/core/Run.h"

namespace lumi {

std::filesystem::path Resources::DefaultGameData() {
    // Two steps up from the program: "/games/demo/bin/play" gives "/games/demo/data". The symlink
    // is Linux's.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

std::filesystem::path Resources::GameFile(std::string_view path) {
    const Resources& resources = Run::Get<Resources>();
    return (resources.gameData.empty() ? DefaultGameData() : resources.gameData) / path;
}

std::filesystem::path Resources::PlayerFile(std::string_view path) {
    return Run::Get<Resources>().playerData / path;
}

}  // namespace lumi
