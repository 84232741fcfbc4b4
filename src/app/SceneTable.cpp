#include "app/LoadingScene.h"
#include "app/Tables.h"
#include "economy/home/HomePanel.h"
#include "engine/scene/Scene.h"
#include "events/search/SearchGame.h"
#include "events/swipe/SwipeGame.h"
#include "services/social/FBLoadPanel.h"

namespace lumi {

void RegisterScenes() {
    RegisterScene("Loading", BuildLoadingScene);
    RegisterScene("SearchGame", SearchGame::BuildSearchScene);
    RegisterScene("SwipeGame", SwipeGame::BuildSwipeScene);
    RegisterScene("Home", BuildHomeScene);
    RegisterScene(FBLoadPanel::kScene, BuildLoadFacebookScene);
}

}  // namespace lumi
