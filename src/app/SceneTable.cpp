#include "app/LoadingScene.h"
#include "app/Tables.h"
#include "engine/scene/Scene.h"

namespace lumi {

void RegisterScenes() {
    RegisterScene("Loading", BuildLoadingScene);
}

}  // namespace lumi
