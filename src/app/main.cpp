/*
 * Reads the command line, finds the settings and the save folder, then runs the game in a window
 * until play ends. Failures travel as exceptions to main, which prints one line and returns a
 * failure status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Game.h"
#include "app/SettingsReader.h"
#include "engine/Window.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"

namespace lumi {
namespace {

/// The game's folder below one of the desktop's base folders.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    // An empty variable counts as unset. With XDG_CONFIG_HOME=/cfg the result is /cfg/lumivane;
    // without it and with HOME=/home/me it is /home/me/.config/lumivane.
    if (const char* base = std::getenv(variable); base && *base) return std::filesystem::path(base) / "lumivane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "lumivane";
}

Settings LoadSettings(const std::string& chosenFile) {
    // A file named by the user must exist, since ReadSettings throws otherwise, whereas a missing
    // usual file just means defaults.
    if (!chosenFile.empty()) return ReadSettings(chosenFile);
    const auto usual = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
    return std::filesystem::exists(usual) ? ReadSettings(usual) : Settings();
}

void Play(const std::filesystem::path& dataDir, const Settings& settings) {
    // Whatever can stop the start comes before the first write to the data folder.
    Game::CheckGameData();
    Window window("Lumivane");
    // The window is created before the game and outlives it, as locals are destroyed in reverse
    // order. The game object must stay in scope while the window plays.
    const Game game(dataDir, settings, [] {
        ThisDevice() = Device::Detect();
        Run::Provide(std::make_shared<Random>(Random::SystemSeed()));
        Run::Provide(std::make_shared<Audio>(Audio::Output::Device));
    });
    window.Play();
}

}  // namespace
}  // namespace lumi

int main(int argc, char** argv) {
    std::string dataDir = lumi::UserFolder("XDG_DATA_HOME", ".local/share");
    std::string settingsFile;
    CLI::App app("Lumivane, a word-puzzle game", "lumivane");
    app.set_version_flag("--version", "Lumivane " LUMIVANE_VERSION);
    app.add_option("--data-dir", dataDir, "Where the game is saved")->type_name("DIR")->capture_default_str();
    app.add_option("--settings", settingsFile, "A settings file in JSON")->type_name("FILE");
    try {
        app.parse(argc, argv);
        lumi::Play(dataDir, lumi::LoadSettings(settingsFile));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Requests such as --help arrive as exceptions too. Success derives from std::exception,
        // so this handler must come first or help would end as an error.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumivane: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
