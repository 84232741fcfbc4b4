/*
 * Builds one scene out of the skin's controls and launches the game with it at two portrait sizes.
 * The test registers the builder under a scene name, loads that scene and checks that a piece near
 * the top of the panel is shown and one at its bottom can be touched. With the environment
 * variable set it also saves a picture per size and limits the draw calls.
 */
#include <cstdlib>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/dialogs/UIBase.h"
#include "skin/Controls.h"
#include "skin/Effects.h"
#include "support/GameTest.h"

// Every piece of the skin on one screen, over a landscape. Set LUMIVANE_SHOTS to a folder to keep a picture of it.

namespace lumi {
namespace {

// Offsets count from the named anchor with y pointing up, so pieces hung from the top have
// negative y and those at the bottom of the panel positive.
void BuildSkinSheet(Node& root) {
    const auto canvas = Make<Canvas>(root, "Canvas");
    skin::Landscape(canvas, "Landscape", "Textures/home/home_3").Stretch();

    skin::BackButton(canvas).At(kTopLeft, skin::kTopBarInset, -skin::kTopBarInset);
    skin::Label(canvas, "Title", skin::kTitle, "LEVEL 128").At(kTop, 0, -skin::kTopBarInset);
    skin::SymbolButton(canvas, "Settings", "settings").At(kTopRight, -skin::kTopBarInset, -skin::kTopBarInset);
    skin::Halo(canvas, "Halo", 300).At(kTop, -390, -250);
    skin::Twinkle(canvas, "Twinkle").Size(260, 200).At(kTop, 390, -250);
    skin::Label(canvas, "Display", skin::kDisplay, "Lumivane").Size(700, 180).At(kTop, 0, -250);

    // The row's children give no anchor and sit around its middle, 240 apart from -360 to 360.
    const auto row = Group(canvas, "Round").Size(1000, 200).At(kTop, 0, -450);
    skin::RoundButton(row, "Sign-in", "📅", "Sign-in").At(-360, 0);
    // `At` hands the placed piece on, which lets it serve at once as the parent of the badge.
    skin::Badge(skin::RoundButton(row, "Tasks", "📋", "Tasks").At(-120, 0), "Badge");
    skin::SymbolButton(row, "Shuffle", "shuffle", 136).At(120, 0);
    skin::Spinner(row, "Spinner").At(360, 0);
    skin::Popup(canvas, "Popup", {520, 150}).At(kTop, 0, -790);

    const auto panel = skin::Panel(canvas, "Panel").Size(960, 1000).At(kTop, 0, -1320);
    // From here on the parent is the panel, so moving the panel moves all of this with it.
    skin::Ribbon(panel, "Ribbon", "Weekly Sign-in").At(kTop, 0, 0);
    skin::CloseButton(panel).At(kTopRight, -20, -20);
    skin::Label(panel, "Heading", skin::kHeading, "Heading on cream").At(kTop, 0, -130);
    // The text is long on purpose, to show the wrapping inside a box of fixed size.
    skin::Label(panel, "Body", skin::kBody, "Body text wraps over as many lines as it needs, and shrinks to fit.")
        .Size(840, 110)
        .At(kTop, 0, -225);
    const auto cards = Group(panel, "Cards").Size(900, 200).At(kTop, 0, -400);
    // The three cards show the plain, the highlighted and the ticked look side by side.
    skin::Card(cards, "Sand").Size(260, 190).At(-300, 0);
    const auto chosen = skin::Card(cards, "Highlight", skin::kHighlight).Size(260, 190).At(0, 0);
    skin::Icon(chosen, "Icon", "hint", 110);
    skin::Tick(skin::Card(cards, "Done").Size(260, 190).At(300, 0), "Tick");
    skin::ProgressBar(panel, "Progress", 1).Size(760, 44).At(kTop, 0, -555)->SetValue(0.6f);
    const auto tabs = Group(panel, "Tabs").Size(900, 100).At(kTop, 0, -650);
    // One tab is shown as chosen and the other not, so both looks appear.
    skin::ShowTab(skin::Tab(tabs, "Daily", "DAILY").At(-160, 0), true);
    skin::ShowTab(skin::Tab(tabs, "Weekly", "WEEKLY").At(160, 0), false);
    skin::TextField(panel, "Name", "Your name", 15).Size(760, 100).At(kTop, 0, -770);
    // The three buttons are 280 wide and 300 apart, which leaves 20 between neighbours.
    skin::Button(panel, "Claim", "CLAIM", skin::kGreen, {280, 120}).At(kBottom, -300, 90);
    skin::IconButton(panel, "Watch", "video", "WATCH", skin::kTeal, {280, 120}).At(kBottom, 0, 90);
    skin::Button(panel, "Buy", "BUY", skin::kAmber, {280, 120}).At(kBottom, 300, 90);
}

// Adds nothing to the base; it gives these tests a suite name of their own.
struct SkinSheetTest : GameTest {};

TEST_F(SkinSheetTest, EveryPieceBuildsAndDraws) {
    for (const auto& [width, height] : {std::pair(1080, 1920), std::pair(1080, 2340)}) {
        // The size has to be in the options before `Launch`. Each pass launches again and
        // registers its scenes again.
        options.width = width;
        options.height = height;
        Launch();
        RegisterScene("SkinSheet", BuildSkinSheet);
        // Empty scenes under these names give the game's own routing somewhere to go without
        // building the real screens.
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        LoadSceneAsync("SkinSheet");
        Wait(2.5);
        EXPECT_TRUE(Shows("Ribbon"));
        // Being touchable means more than being built: a piece lying over the button would make
        // this fail.
        EXPECT_TRUE(IsTouchable(Find("Claim")));
        // `getenv` gives null when the variable is unset, and then both the picture and the limit
        // on draw calls are skipped.
        if (const char* folder = std::getenv("LUMIVANE_SHOTS")) {
            EXPECT_TRUE(Script().Shot(std::filesystem::path(folder) / fmt::format("skin-{}x{}.png", width, height)));
            EXPECT_LE(Script().DrawCalls(), 30);
        }
    }
}

}  // namespace
}  // namespace lumi
