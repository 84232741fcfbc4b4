/*
 * Puts the run's managers under the root first, then builds a canvas whose LoadPanel receives the
 * progress bar made here. The function only assembles nodes and hooks them together; filling the
 * bar and moving on to another scene are not done in it.
 */
#include "app/LoadingScene.h"

#include "data/assets/DataManager.h"
#include "data/database/SqliteManager.h"
#include "economy/gifts/CoinsRewardPanel.h"
#include "economy/purchase/PurchaseStartUp.h"
#include "engine/scene/Scene.h"
#include "frame/audio/AudioManager.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/game/GameManager.h"
#include "frame/game/LoadPanel.h"
#include "services/ads/AdsWrapper.h"
#include "services/attribution/KochavaAttributionHandler.h"
#include "services/attribution/SessionManager.h"
#include "services/config/RemoteSettingProvider.h"
#include "skin/Pieces.h"

namespace lumi {

void BuildLoadingScene(Node& root) {
    Make<GameManager>(root, "GameManager");
    Make<AudioManager>(root, "AudioManager");
    Make<DataManager>(root, "DataManager");
    Make<SqliteManager>(root, "SqliteManager");
    Make<SessionManager>(root, "SessionManager").With<KochavaAttributionHandler>();
    Make<AdsWrapper>(root, "AdsWrapper");
    Make<RemoteSettingProvider>(root, "RemoteSettingProvider");
    Make<PurchaseStartUp>(root, "PurchaseStartUp");
    Instantiate(BuildEffectLayerManager, root);
    Make<UnclaimedCoinsCheck>(root, "UnclaimedCoinsCheck");

    const auto panel = Make<Canvas>(root, "Canvas").With<LoadPanel>();
    skin::Label(panel, "Title", skin::LettersOnPicture(skin::kDisplay.Sized(160)), "Lumivane").At({0.5f, 0.76f}, 0, 0);
    // The status text and the bar share the bottom anchor, at offsets 340 and 260, so their
    // positions are 80 apart. Move one and the other must follow to keep that gap.
    skin::Label(panel, "Status", skin::LettersOnPicture(skin::kCaption.Sized(40)), "Loading").At(kBottom, 0, 340);
    // This assignment is what links the bar to the panel; without it the bar would be drawn, but
    // LoadingSlider would not refer to it.
    panel->LoadingSlider =
        skin::ProgressBar(panel, "LoadingSlider", 100, skin::kAmber).Size(720, 48).At(kBottom, 0, 260);
}

}  // namespace lumi
