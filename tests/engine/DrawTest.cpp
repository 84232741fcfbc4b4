#include <chrono>
#include <cstring>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/Window.h"
#include "engine/core/Resources.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineSegment.h"
#include "engine/ui/Screen.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

/// Leaves the mesh as it was: the renderer cannot tell, and so takes nothing of it to hide what lies beneath.
class Unchanged : public MeshEffect {
public:
    void ModifyMesh(Mesh&) override {}
};

/// A landscape, a slanted line, a card with a lip half over them and a see-through card over all.
void BuildCards(Node& root) {
    const auto canvas = Make<Canvas>(root, "Canvas");
    Make<Image>(canvas, "Landscape", Sprite::Load("Textures/bg/bg_Palms")).Stretch()->SetFit(Image::Fit::Cover);
    Make<LineSegment>(canvas, "Line", 60.0f)->SetColor(Color::Hex(0x1479a8));
    Make<Image>(canvas, "Lip", Sprite::Rounded(40), Color::Hex(0xdccfb4)).Size(700.5f, 600).At(100.25f, -312);
    Make<Image>(canvas, "Face", Sprite::Rounded(40), Color::Hex(0xfff8ec)).Size(700.5f, 600).At(100.25f, -300);
    Make<Image>(canvas, "Glass", Sprite::Rounded(24), kWhite.WithAlpha(0.5f)).Size(500, 300).At(-200, 300);
}

struct DrawTest : GameTest {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver keeps some of what it sets up to the end, which the leak checker would report. The game's
    // own leaks are checked by every other test, none of which draws.
    const __lsan::ScopedDisabler graphicsDriver;
#endif

    /// Goes to the scene, not yet drawn.
    void Show(const std::string& scene) {
        LoadSceneAsync(scene);
        Wait(0.1);
    }
    void Show(const std::string& scene, Template build) {
        RegisterScene(scene, std::move(build));
        Show(scene);
    }
    /// Shows a landscape over the whole screen, in a scene of its own.
    void ShowLandscape(const std::string& path) {
        Show(path, [path](Node& root) {
            const auto canvas = Make<Canvas>(root, "Canvas");
            Make<Image>(canvas, "Landscape", Sprite::Load(path)).Stretch();
        });
    }

    Bitmap Drawn() {
        Bitmap drawn;
        EXPECT_TRUE(Script().GetWindow().Draw([&](const Renderer& renderer) { drawn = renderer.ReadPixels(); }));
        return drawn;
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
    Launch();
    Window& window = Script().GetWindow();
    Show("Plain", [](Node& root) { Make<Canvas>(root, "Canvas"); });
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

// The renderer leaves out what an opaque card hides and reads a landscape that lands texel for pixel at its texels.
// Neither may change a pixel of what is seen.
TEST_F(DrawTest, WhatIsLeftOutUnderACardAndALandscapeReadTexelForPixelDrawTheSamePicture) {
    Launch();
    Show("Cards", BuildCards);
    // Turned in its mesh, on an upright node: its quads are not cut as if they stood upright.
    Find("Line").Get<LineSegment>()->SetPoints(Screen::ToWorld({200, 300}), Screen::ToWorld({900, 1200}));
    Wait(0.1);
    const Bitmap fast = Drawn();

    // Drawn whole: nothing counts as hiding anything.
    for (const char* name : {"Face", "Lip"}) Find(name).Add<Unchanged>();
    Wait(0.1);
    const Bitmap whole = Drawn();
    ASSERT_EQ(fast.pixels.size(), whole.pixels.size());
    EXPECT_TRUE(fast.pixels == whole.pixels);

    // At 1080 x 1920 the 1080 x 2340 landscape is cropped by 210 rows top and bottom, and lands texel for pixel.
    const Bitmap landscape = Bitmap::Load(Resources::GameFile("Textures/bg/bg_Palms.jpg"));
    ASSERT_EQ(landscape.width, fast.width);
    const int rows = (landscape.height - fast.height) / 2;
    for (int y : {0, 100, 1900}) {
        for (int x = 0; x < fast.width; ++x) {
            ASSERT_EQ(std::memcmp(fast.At(x, y), landscape.At(x, y + rows), 3), 0) << x << ", " << y;
        }
    }
}

// A landscape under one that hides the whole screen is read only once it shows.
TEST_F(DrawTest, ALandscapeUnderOneThatHidesTheScreenIsReadOnlyOnceItShows) {
    Launch();
    Window& window = Script().GetWindow();
    Show("Pages", [](Node& root) {
        const auto canvas = Make<Canvas>(root, "Canvas");
        Make<Image>(canvas, "Under", Sprite::Load("Textures/bg/bg_Lantern")).Stretch()->SetFit(Image::Fit::Cover);
        Make<Image>(canvas, "Over", Sprite::Load("Textures/bg/bg_Palms")).Stretch()->SetFit(Image::Fit::Cover);
    });
    const Color over = Middle();
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(window.Draw());

    Find("Over").SetActive(false);
    Wait(0.1);
    EXPECT_FALSE(window.Draw());
    EXPECT_NE(Middle(), over);
}

// Once in the atlas, a picture that no screen shows holds no pixels, and it is drawn as before when it is shown again.
TEST_F(DrawTest, APictureNoScreenShowsHoldsNoPixelsAndIsDrawnAsBeforeWhenShownAgain) {
    Launch();
    RegisterScene("Plain", [](Node& root) { Make<Canvas>(root, "Canvas"); });
    Show("Icon", [](Node& root) {
        // On a plain card, which hides the moving sky behind.
        const auto canvas = Make<Canvas>(root, "Canvas");
        Make<Image>(canvas, "Card", Sprite::Rounded(0), Color::Hex(0x203040)).Stretch();
        Make<Image>(canvas, "Icon", Sprite::Load("Textures/icons/bullseye")).Size(300, 300);
    });
    const Bitmap first = Drawn();
    const std::weak_ptr<Picture> picture = Sprite::Load("Textures/icons/bullseye").GetPicture();
    EXPECT_TRUE(picture.lock()->IsRead());

    Show("Plain");
    Drawn();
    ASSERT_TRUE(picture.lock() && picture.lock()->IsKept());
    EXPECT_FALSE(picture.lock()->IsRead());

    Show("Icon");
    EXPECT_TRUE(Drawn().pixels == first.pixels);
}

}  // namespace
}  // namespace lumi
