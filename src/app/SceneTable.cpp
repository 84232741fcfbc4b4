#include "app/LoadingScene.h"
#include "app/Tables.h"
#include "crossword/WordRegion.h"
#include "engine/scene/Scene.h"
#include "events/search/SearchGame.h"

namespace lumi {

void RegisterScenes() {
    RegisterScene("Loading", BuildLoadingScene);
    RegisterScene("SearchGame", SearchGame::BuildSearchScene);
    RegisterScene("CrossGame", BuildCrossGameScene);
}

}  // namespace lumi
