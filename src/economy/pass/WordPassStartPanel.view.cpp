/*
 * Builds the season announcement: a dialog with a ticket, a message and one button, whose season
 * text, button and fly target are stored in the panel.
 */
#include "economy/pass/WordPassStartPanel.h"

#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"

namespace lumi {

void BuildWordPassStartPanel(Node& root) {
    auto& panel = root.Add<WordPassStartPanel>();
    const auto body = skin::Dialog(panel, "Word Pass", {860, 1000});
    panel.m_SeasonText = skin::Label(body, "SeasonText", skin::kHeading.Sized(76)).Size(760, 100).At(0, 350);
    skin::Halo(body, "Halo", 520, skin::kAmber.WithAlpha(0.6f)).At(0, 100);
    skin::Icon(body, "Ticket", "ticket", 380).At(0, 100);
    skin::Twinkle(body, "Twinkle").Size(460, 320).At(0, 100);
    skin::Label(body, "Message", skin::kBody, "A new season has begun!\nComplete tasks to unlock its rewards.")
        .Size(780, 130)
        .At(0, -180);
    panel.m_ConfirmBtn = skin::Button(body, "ConfirmBtn", "LET'S GO").At(0, -365);
    // Hung from the root, outside the dialog's body, and left without a position, because
    // `OnClose` moves it onto the badge just before the content flies there.
    panel.m_TargetRect = Group(root, "TargetRect");
}

}  // namespace lumi
