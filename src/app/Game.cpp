#include "app/Game.h"

#include <malloc.h>

#include "app/Tables.h"
#include "data/assets/DataManager.h"
#include "data/net/ServerAddress.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "sdk/local/LocalServices.h"

namespace lumi {
namespace {

constexpr int kLargeBlock = 1 << 20;

}  // namespace

Game::Game(const std::filesystem::path& playerData, const Settings& settings, const std::function<void()>& prepare) {
    // Decoded pictures are megabytes each and short-lived: blocks that large go back to the system when freed,
    // rather than staying with the allocator of whichever thread decoded them.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    CheckGameData();
    Run::Get<Resources>() = {Resources::DefaultGameData(), playerData};
    Run::Provide(std::make_shared<Preferences>(playerData));
    Run::Get<Settings>() = settings;
    ProvideLocalServices();
    prepare();
    ThisDevice().reachable &= settings.online;

    DataManager::LoadGameData();
    ChooseServer();

    RegisterTemplates();
    RegisterScenes();
    LoadSceneAsync("Loading");
}

Game::~Game() {
    Engine::End();
}

void Game::CheckGameData() {
    for (const char* part : {"CrossGameLevel", "db/config.db", "Fonts", "Sounds", "Textures"}) {
        std::error_code error;
        if (const auto path = Resources::DefaultGameData() / part; !std::filesystem::exists(path, error)) {
            throw std::runtime_error(fmt::format("The game's data is missing: {}", path.string()));
        }
    }
}

}  // namespace lumi
