#pragma once

#include "engine/scene/Scene.h"
#include "frame/dialogs/UIManager.h"
#include "support/WidgetTest.h"

namespace lumi {

/// A returning player on an empty home screen, so that only the widgets and dialogs under test take part.
class PlayWidgetTest : public WidgetTest {
public:
    void SetUp() override { LaunchHome(); }

    /// Starts the game, or starts it again, and waits on the home screen.
    void LaunchHome() {
        Store("CurrentLevel", "20");
        Launch();
        RegisterScene("Home", [](Node&) {});
        Wait(3);
    }

    static void Open(std::string_view path, const Params& params = {}) { UIManager::Instance().ShowUI(path, params); }

    /// Two taps in two frames in a row, as a quick finger makes them.
    void DoubleTap(std::string_view pathEnd) {
        const Vector2 place = CenterOf(Find(pathEnd));
        TapAt(place);
        TapAt(place);
    }

    static void SetMoney(int coins) {
        Player().UpdateMoney(coins - Player().Money(), ResourceType::Reward, true, "Test");
    }
};

}  // namespace lumi
