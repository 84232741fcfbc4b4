#include <chrono>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/Window.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct DrawTest : GameTest {
    /// Shows a landscape over the whole screen, in a scene of its own, not yet drawn.
    void ShowLandscape(const std::string& path) {
        RegisterScene(path, [path](Node& root) {
            const auto canvas = Make<Canvas>(root, "Canvas");
            Make<Image>(canvas, "Landscape", Sprite::Load(path)).Stretch();
        });
        LoadSceneAsync(path);
        Wait(0.1);
    }

    /// The colour in the middle of the screen, drawn now.
    Color Middle() {
        Color middle;
        EXPECT_TRUE(Script().GetWindow().Draw([&](const Renderer& renderer) {
            const Bitmap pixels = renderer.ReadPixels();
            middle = pixels.Sample({0.5f, 0.5f});
        }));
        return middle;
    }
};

// A landscape takes longer to decode than a frame lasts: the frames that first show it are held back while it is read
// aside, and the screen keeps the one before. What is read back is always whole.
TEST_F(DrawTest, FramesWaitForTheirPicturesAndWhatIsReadBackIsWhole) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver keeps some of what it sets up to the end, which the leak checker would report. The game's
    // own leaks are checked by every other test, none of which draws.
    const __lsan::ScopedDisabler graphicsDriver;
#endif
    Launch();
    Window& window = Script().GetWindow();
    RegisterScene("Plain", [](Node& root) { Make<Canvas>(root, "Canvas"); });
    LoadSceneAsync("Plain");
    Wait(0.1);
    const Color surround = Middle();

    ShowLandscape("Textures/bg/bg_Palms");
    EXPECT_NE(Middle(), surround);

    ShowLandscape("Textures/bg/bg_Lagoon");
    EXPECT_FALSE(window.Draw());
    bool drawn = false;
    for (int frame = 0; frame < 100 && !drawn; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        drawn = window.Draw();
    }
    EXPECT_TRUE(drawn);
    EXPECT_NE(Middle(), surround);
}

}  // namespace
}  // namespace lumi
