/*
 * Builds the loading scene around an FBLoadPanel on the canvas: a background, a welcome card, a
 * status line and the bar that the panel drives.
 */
#include "services/social/FBLoadPanel.h"
#include "engine/ui/Layout.h"
#include "skin/Pieces.h"

namespace lumi {

void BuildLoadFacebookScene(Node& root) {
    const auto panel = Make<Canvas>(root, "Canvas").With<FBLoadPanel>();
    skin::Landscape(panel, "Background", "Textures/bg/bg_Daybreak");
    const auto card = skin::Panel(panel, "Card").Size(860, 500).At(0, 80);
    skin::Icon(card, "Friends", "crown", 170).At(0, 130);
    skin::Label(card, "Title", skin::kHeading.Sized(64), "Welcome!").Size(760, 90).At(0, -5);
    skin::Label(card, "Note", skin::kBody, "Bringing in your name, picture and friends").Size(740, 110).At(0, -115);
    skin::Label(panel, "Status", skin::kCaption.Sized(40), "Loading").At(kBottom, 0, 340);
    // FBLoadPanel::Start writes to this slider without a null check, so it has to be set before
    // Start runs.
    panel->LoadingSlider =
        skin::ProgressBar(panel, "LoadingSlider", 100, skin::kAmber).Size(720, 48).At(kBottom, 0, 260);
}

}  // namespace lumi
