/*
 * Swaps scenes in a routine that runs on the `GameManager`, because one owned by the old scene
 * would end with it. `m_IsLoadScene` is the gate: `LoadScene` turns requests away while it is up,
 * and `Load` lowers it as its last step.
 */
#include "frame/game/GameSceneManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"

namespace lumi {
namespace {

constexpr int kDragThresholdsPerScreen = 50;
constexpr float kRestAfterLoad = 0.5f;

}  // namespace

void GameSceneManager::LoadScene(std::string sceneName, Action callback, Action frameCallback, bool clearUI) {
    if (m_IsLoadScene) return;
    m_CurrentSceneName = std::move(sceneName);
    GameManager::Instance()->StartRoutine(Load(std::move(callback), std::move(frameCallback), clearUI));
}

// The callbacks are guarded: one that failed would end the routine, and no scene could ever be loaded again.
Routine GameSceneManager::Load(Action callback, Action frameCallback, bool clearUI) {
    m_IsLoadScene = true;
    co_await LoadSceneAsync(m_CurrentSceneName);
    UIManager::Instance().SceneChanged(clearUI);
    if (EffectLayerManager::Instance()) EffectLayerManager::Instance()->SceneChanged();
    Guarded(callback);
    // The division is between integers: a screen 1920 high gives 38, not 38.4.
    Input::SetDragThreshold(static_cast<float>(Screen::Height() / kDragThresholdsPerScreen));
    co_await EndOfFrame();
    Guarded(frameCallback);
    co_await Seconds(kRestAfterLoad);
    // Lowered only after the rest, so a request made from either callback is dropped.
    m_IsLoadScene = false;
}

}  // namespace lumi
