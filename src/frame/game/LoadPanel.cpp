/*
 * Runs the loading bar as a timed animation that measures no real work, and leaves the screen when
 * it is full. `Start` decides whether the player is new, and `OnBarFull` acts on that answer.
 */
#include "frame/game/LoadPanel.h"

#include "data/player/PlayerDataModule.h"
#include "frame/audio/AudioModule.h"
#include "frame/game/GameManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr float kFull = 100;
constexpr float kFillTime = 2;

}  // namespace

void LoadPanel::Start() {
    const bool isNewPlayer = PlayerDataModule::Instance().CurrentLevelNumber() == 1;
    LoadingSlider->SetValue(0);
    // Linear easing moves the bar at an even 50 units a second, so `OnBarFull` runs after two
    // seconds.
    LoadingSlider->ValueTo(kFull, kFillTime).SetEase(Ease::Linear).OnComplete({this, [this, isNewPlayer] {
                                                                                   OnBarFull(isNewPlayer);
                                                                               }});
}

void LoadPanel::OnBarFull(bool isNewPlayer) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Load_Scene_End);
    AudioModule::Instance().PlayGameBackgroundMusic();
    if (isNewPlayer) {
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", false);
    } else {
        GameManager::Instance()->DirecToHome({}, true, false);
    }
}

}  // namespace lumi
