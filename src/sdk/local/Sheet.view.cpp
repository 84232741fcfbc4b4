#include "sdk/local/Sheet.h"

#include "skin/ButtonFaces.h"

namespace lumi {

void BuildSheet(Node& root, const SheetContent& content) {
    root.SetName(content.name);
    root.Add<Canvas>(SortLayer::System, 1);
    auto& sheet = root.Add<Sheet>(content);
    const Action accept{&sheet, &Sheet::Accept};
    const Action dismiss{&sheet, &Sheet::Dismiss};

    const auto cover = skin::Dimmer(root, "Cover", skin::kNight.WithAlpha(0.96f));
    if (content.dismissedByAnyTap) cover.With<Button>()->onClick.Add(dismiss);
    skin::Label(root, "Notice", skin::kCaption.Sized(34), "A stand-in: nothing leaves this computer").At(0, -610);

    // The foot holds the accept button or the progress bar; without either, the card is 830 high
    // instead of 1000.
    const bool hasFoot = !content.acceptLabel.empty() || content.seconds > 0;
    const auto card = skin::Panel(root, "Card").Size(880, hasFoot ? 1000 : 830);
    sheet.m_Card = card;
    skin::Ribbon(card, "Title", content.title).At(kTop, 0, 0);
    const auto well = skin::Card(card, "Well").Size(760, 380).At(kTop, 0, -290);
    skin::Icon(well, "Picture", content.icon, 300);
    skin::Label(card, "Heading", skin::kHeading, content.heading).Size(760, 80).At(kTop, 0, -560);
    skin::Label(card, "Body", skin::kBody, content.body).Size(780, 160).At(kTop, 0, -690);

    // m_Progress stays unset otherwise, which Awake takes to mean that the sheet does not accept
    // by itself.
    if (content.seconds > 0) {
        sheet.m_Progress =
            skin::ProgressBar(card, "Progress", 1, skin::kGreen, skin::kSand).Size(700, 48).At(kBottom, 0, 130);
    }
    // The sheet is the outside service's, not the game's: its buttons take plain taps, free of the game's button lock.
    if (!content.acceptLabel.empty()) {
        // One size serves both the tap area and its face, so the button reacts exactly where it is
        // drawn.
        constexpr Vector2 kAcceptSize{460, 128};
        const auto acceptButton = skin::TapArea(card, "AcceptButton", kAcceptSize).At(kBottom, 0, 125);
        skin::PillFace(acceptButton, content.acceptLabel, skin::kGreen, kAcceptSize);
        acceptButton->onClick.Add(accept);
    }
    // This button is built for every sheet, so one with neither a label nor a timer can still be
    // closed.
    const auto dismissButton = skin::TapArea(card, "DismissButton", {96, 96}).At(kTopRight, -38, -38);
    skin::CrossFace(dismissButton);
    dismissButton->onClick.Add(dismiss);
}

void BuildBannerStrip(Node& root, Vector2 anchor, Color background) {
    root.SetName("StandInBanner");
    root.Add<Canvas>(SortLayer::System);
    // The anchor doubles as the pivot, so the strip's own edge lies on the screen's edge and the
    // whole strip stays in view at whichever edge is chosen.
    const auto strip = skin::Card(root, "Strip", background, 0).Size(1080, 150).Pivot(anchor).At(anchor, 0, 0);
    const auto banner = skin::Pill(strip, "Banner", skin::kNight.WithAlpha(0.92f)).Size(1020, 124);
    skin::Icon(banner, "Picture", "star", 92).At(kLeft, 90, 0);
    skin::Label(banner, "Text", skin::kLight.Sized(40), "Stand-in banner ad").Size(760, 54).At(40, 20);
    skin::Label(banner, "Notice", skin::kCaption.Sized(30), "Nothing leaves this computer").Size(760, 40).At(40, -28);
}

}  // namespace lumi
