#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// Loads one scene at a time.
class GameSceneManager : public Singleton<GameSceneManager> {
public:
    /// `callback` runs right after the load and `frameCallback` at the end of that frame; `clearUI` closes all dialogs.
    /// A request made during a load, or in the half second after one, is dropped with both its callbacks.
    /// The callbacks' owners must outlive the old scene: as a rule the owner is the `GameManager`.
    void LoadScene(std::string sceneName, Action callback = {}, Action frameCallback = {}, bool clearUI = true);

    bool IsLoadScene() const { return m_IsLoadScene; }
    /// The scene asked for last, even while it is still loading; empty before the first request.
    const std::string& GetCurrentSceneName() const { return m_CurrentSceneName; }

private:
    Routine Load(Action callback, Action frameCallback, bool clearUI);

    std::string m_CurrentSceneName;
    bool m_IsLoadScene = false;
};

}  // namespace lumi
