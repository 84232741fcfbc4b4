/*
 * Looks after what outlives a single scene: the frame rate, the back key, the switch for the
 * effect buttons and the ways into the home, game and activity scenes. `Update` polls the back key
 * each frame and offers it to the newest dialog before the scene. The `Direct` methods only choose
 * a scene name and the actions to go with it, and leave the loading to `GameSceneManager`.
 */
#include "frame/game/GameManager.h"

#include "crossword/WordRegion.h"
#include "data/database/DBManager.h"
#include "data/player/PlayerDataModule.h"
#include "data/records/Activity.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameSceneManager.h"

namespace lumi {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void GameManager::Awake() {
    Instance() = this;
    Time::SetTargetFrameRate(kFramesPerSecond);
    GetNode().KeepAcrossScenes();
}

void GameManager::OnDestroy() {
    // The check keeps the teardown from reaching for a database manager that is not there.
    if (DBManager::CheckInstance()) DBManager::Instance().CloseAllDB();
}

void GameManager::Update() {
    CheckAndroidEscape();
}

void GameManager::CheckAndroidEscape() {
    if (!Input::BackPressed()) return;
    PlaySound("click");
    // The newest dialog takes the press even when its `EscapeType` is `None`, so one press never
    // reaches both a dialog and the scene behind it.
    if (const UIBase* dialog = UIManager::Instance().GetLastOpenUI()) {
        if (dialog->EscapeType == WindowEscapeType::Close) UIManager::Instance().CloseUI(*dialog);
        return;
    }
    const std::string& scene = GameSceneManager::Instance().GetCurrentSceneName();
    // In these two scenes the press ends here, with nothing but the click sound.
    if (scene != "Loading" && scene != "Home") Raise(EventName::UI_EVENT_BACK_ESCAPE);
}

void GameManager::ControllerBtnState(bool state) {
    // Listeners hear of real changes only; setting the same state again raises nothing.
    if (state == IsEffectBtnCanTouch) return;
    IsEffectBtnCanTouch = state;
    Raise(EventName::GAME_PLAY_CAN_CLICK_BUTTON, state);
}

void GameManager::DirecToHome(Action callback, bool playAni, bool clearUI) {
    const Action playEntry{this, [] { Raise(EventName::UI_EVENT_PLAY_HOME_ANI); }};
    // Without `playAni` an empty action is passed, and the home animation is not asked for from
    // here.
    GameSceneManager::Instance().LoadScene("Home", std::move(callback), playAni ? playEntry : Action(), clearUI);
}

void GameManager::DirectToGame(GameType type, std::string level, bool clearUI) {
    if (type == GameType::DailyMode) return GameSceneManager::Instance().LoadScene("DailyGame");
    // An empty level stands for the player's current one. It is settled before the load, and the
    // action below carries its own copy.
    if (level.empty()) level = PlayerDataModule::Instance().CurrentLevel();
    // The region is looked up when the action runs and not now, as it belongs to the scene being
    // loaded. If there is none, or it is not a `WordRegion`, the cast gives null and no level is
    // handed over.
    const Action handOver{this, [level] {
                              const auto& region = WordRegionBase::Instance();
                              if (auto* cross = dynamic_cast<WordRegion*>(region.Get())) cross->Init({level});
                          }};
    GameSceneManager::Instance().LoadScene("CrossGame", handOver, {}, clearUI);
}

void GameManager::DirectToActivityScene(ActivityType type) {
    GameSceneManager& scenes = GameSceneManager::Instance();
    // A type other than these three loads nothing and leaves the present scene as it is.
    if (type == ActivityType::WordSearch) scenes.LoadScene("SearchGame");
    if (type == ActivityType::WordLine) scenes.LoadScene("LineGame");
    if (type == ActivityType::WordSwipe) scenes.LoadScene("SwipeGame");
}

}  // namespace lumi
