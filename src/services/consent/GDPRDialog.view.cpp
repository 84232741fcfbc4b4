#include "services/consent/GDPRDialog.h"
#include "frame/dialogs/DialogFrames.h"

namespace lumi {

void BuildGDPRDialog(Node& root) {
    auto& dialog = root.Add<GDPRDialog>();
    const auto body = skin::Dialog(dialog, "Your Privacy", {900, 1100});
    // Only the confirm button ends it: the answer is what the ads wait for.
    dialog.EscapeType = WindowEscapeType::None;

    skin::Icon(body, "Shield", "🛡️", 200).At(0, 330);
    skin::Label(body, "Explain", skin::kBody,
                "We and our ad partners would like to use data from this device to show you ads that suit you. "
                "You can play either way.")
        .Size(720, 300)
        .At(0, 80);

    const auto choice = skin::Pressable(body, "ChangeConsentButton", {780, 140}).At(0, -160);
    dialog.ChangeConsentButton = choice;
    const auto box = skin::Card(choice, "Box", skin::kSand, 20).Size(96, 96).At(kLeft, 70, 0);
    // An edge, so that the empty box reads as one on cream.
    skin::Border(box, "Rim", skin::kUmber, 20, 5);
    // Unticked until the player ticks it: consent is the player's own act.
    dialog.FillObj = skin::Tick(box, "FillObj", 84).Hidden();
    skin::Label(choice, "Agree", skin::kAmount, "Show me ads that suit me").Size(580, 80).At(kLeft, 430, 0);

    dialog.ConfirmButton = skin::Button(body, "ConfirmButton", "CONFIRM").At(0, -380);
}

}  // namespace lumi
