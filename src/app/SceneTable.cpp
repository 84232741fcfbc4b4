/*
 * Binds each scene name to the function that fills its root; Game's constructor runs this before
 * it asks for "Loading", so that the name is already known.
 */
#include "app/LoadingScene.h"
#include "app/Tables.h"
#include "crossword/WordRegion.h"
#include "crossword/daily/DailyViews.h"
#include "economy/home/HomePanel.h"
#include "engine/scene/Scene.h"
#include "events/line/LineGame.h"
#include "events/search/SearchGame.h"
#include "events/swipe/SwipeGame.h"
#include "services/social/FBLoadPanel.h"

namespace lumi {

void RegisterScenes() {
    RegisterScene("Loading", BuildLoadingScene);
    RegisterScene("SearchGame", SearchGame::BuildSearchScene);
    RegisterScene("SwipeGame", SwipeGame::BuildSwipeScene);
    RegisterScene("DailyGame", BuildDailyScene);
    RegisterScene("Home", BuildHomeScene);
    // The name comes from the panel's constant, so code using FBLoadPanel::kScene follows a
    // rename.
    RegisterScene(FBLoadPanel::kScene, BuildLoadFacebookScene);
    RegisterScene("CrossGame", BuildCrossGameScene);
    RegisterScene("LineGame", LineGame::BuildLineScene);
}

}  // namespace lumi
