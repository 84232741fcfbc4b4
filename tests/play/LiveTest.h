#pragma once

#include <string_view>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/dialogs/FullScreenDialog.h"
#include "frame/dialogs/UIManager.h"
#include "support/GameTest.h"

namespace lumi {

/// A player past the word pass's unlock, to whom the live features' dialogs are opened as their buttons open them.
class LiveTest : public GameTest {
public:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    void StartPlayer(int level = 30) {
        StartAtLevel(level);
        // The home screen is not always part of the build that is tested.
        auto errors = TakeLoggedErrors();
        std::erase_if(errors, [](const std::string& error) { return error == "There is no scene \"Home\""; });
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// Opens a dialog from its button on the home screen.
    void OpenFromHome(std::string_view button, std::string_view path) {
        Tap(button, 2);
        EXPECT_TRUE(IsOpen(path));
    }

    /// For a dialog whose button is not on the screen the test starts on.
    void Open(std::string_view path, double thenWait = 1.5) {
        UIManager::Instance().ShowUI(path);
        Wait(thenWait);
    }

    /// Drags a list up by most of the screen's height.
    void ScrollDown() {
        std::vector<Vector2> points;
        for (float y = 1700; y >= 500; y -= 100) points.push_back({540, y});
        Stroke(points);
        Wait(1);
    }

    /// For a page whose close button keeps out of its show and close animations, just opened in a window `width`
    /// pixels wide: the button slides 150 units in once the page has shown, and on a tap slides out before the page
    /// fades and closes.
    void ExpectCloseButtonAroundTheAnimations(const FullScreenDialog& page, std::string_view closeButton,
                                              std::string_view path, int width) {
        const std::string where = fmt::format("{} at {} wide", path, width);
        const auto x = [&] { return WindowRectOf(page.m_CloseBtn->GetNode()).min.x * 1080 / width; };
        const float hidden = x();
        Wait(0.38);
        EXPECT_NEAR(x(), hidden, 1) << where << ": while the page shows";
        Wait(0.5);
        const float shown = x();
        EXPECT_NEAR(shown - hidden, 150, 1) << where;

        Tap(closeButton, 0.25);
        const auto alpha = [&] { return page.GetNode().Get<CanvasGroup>()->Alpha(); };
        EXPECT_EQ(alpha(), 1) << where << ": the button is still leaving";
        EXPECT_LT(x(), shown - 20) << where;
        Wait(0.4);
        EXPECT_LT(alpha(), 0.9) << where << ": then the page fades";
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(path); }, 1)) << where;
    }

    /// Taps the same button several times within a few frames.
    void TapQuickly(std::string_view pathEnd, int times) {
        const Vector2 place = CenterOf(Find(pathEnd));
        for (int i = 0; i < times; ++i) TapAt(place);
    }
};

}  // namespace lumi
