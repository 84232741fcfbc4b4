/*
 * Gives the event scenes their shared steps: the run title, the background, the ways out to other
 * panels, and two small animations. The functions keep no state of their own; they read progress
 * from the data modules and leave the rest to the managers. Going back to the event list has two
 * stages: a routine waits until no scene is loading, then sends the player home with an action
 * that opens the list.
 */
#include "events/common/EventScene.h"

#include <fmt/core.h>

#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"
#include "events/list/ActivityPanel.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/game/GameSceneManager.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kAfterglow = 1;

Routine GoToEventList(bool playHomeAni) {
    co_await Until([] { return !GameSceneManager::Instance().IsLoadScene(); });
    const auto openList = Action::Unowned([] { UIManager::Instance().ShowUI(ActivityPanel::kPath, {}); });
    GameManager::Instance()->DirecToHome(openList, playHomeAni, true);
}

}  // namespace

// Taps stay off until the tween ends. A tween left from an earlier call is killed first, so that
// two never scale the node at once. After hiding, the node is still active, at scale 0.
void ShowDictionaryButton(const Ref<ButtonTouchEffect>& button, bool shown) {
    button->ControllerBtnEnable(false);
    KillTweens(button->GetNode());
    button->GetNode().SetActive(true);
    ScaleTo(button, shown ? 1.0f : 0.0f, kFrameTime)
        .SetEase(shown ? Ease::OutBack : Ease::InBack)
        .OnComplete({button.Get(), [button, shown] { button->ControllerBtnEnable(shown); }});
}

void LoadEventBackground() {
    const GameScenery* scenery = DataModule::Instance().GetScenery(PlayerDataModule::Instance().CurrentLevel());
    if (scenery) EffectLayerManager::Instance()->LoadSceneryEffectLayer(scenery->sceneryName);
}

std::string RunLevelTitle(ActivityType type) {
    // The stored number counts passed levels, so a run with none passed shows "LEVEL 1".
    return fmt::format("LEVEL {}", PlayerDataModule::Instance().GetActivityPassLevel(type) + 1);
}

void ReturnToEventList(bool playHomeAni) {
    // The GameManager runs the routine, so the wait is not tied to a component of the scene being
    // left.
    GameManager::Instance()->StartRoutine(GoToEventList(playHomeAni));
}

void OpenShop() {
    UIManager::Instance().ShowUI("Prefabs/ShopPanel", {});
}

void OpenDictionary(const std::vector<std::string>& foundWords, const std::string& word) {
    Params params{foundWords};
    if (!word.empty()) params.emplace_back(word);
    UIManager::Instance().ShowUI("Prefabs/DictionaryPanel", params);
}

void FlyHintEffect(const Template& effect, const NodeRef& parent, Vector2 from, Vector2 to, float time,
                   Action onArrival) {
    Node& flyer = Instantiate(effect, parent);
    flyer.SetPosition(from);
    MoveTo(flyer, Space::World, to, time).OnComplete(std::move(onArrival));
    // A flight of 0.5 seconds gives the copy a life of 1.5, so it is still there when the move
    // ends.
    flyer.DestroyAfter(time + kAfterglow);
}

}  // namespace lumi
