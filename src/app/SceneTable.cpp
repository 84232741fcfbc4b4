#include "app/LoadingScene.h"
#include "app/Tables.h"
#include "engine/scene/Scene.h"
#include "events/line/LineGame.h"
#include "events/search/SearchGame.h"

namespace lumi {

void RegisterScenes() {
    RegisterScene("Loading", BuildLoadingScene);
    RegisterScene("SearchGame", SearchGame::BuildSearchScene);
    RegisterScene("LineGame", LineGame::BuildLineScene);
}

}  // namespace lumi
