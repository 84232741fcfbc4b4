/*
 * Builds the login offer: a dialog with a close button, a note on what a login brings, the reward
 * card and the login button. Both buttons are stored in the panel, whose Start attaches its
 * handlers to them without a null check.
 */
#include "services/social/FacebookLoginPanel.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"

namespace lumi {

void BuildFacebookLoginPanel(Node& root) {
    auto& panel = root.Add<FacebookLoginPanel>();
    const auto body = skin::Dialog(panel, "Play with Friends", {880, 1000});
    panel.CloseButton = skin::CloseButton(body, "CloseButton");

    const auto friends = skin::Pill(body, "Friends", skin::kTeal).Size(250).At(0, 260);
    skin::Symbol(friends, "Symbol", "group", 170);
    skin::Label(body, "Note", skin::kBody,
                "Log in to see your friends in the rank list and keep your name and picture.")
        .Size(760, 150)
        .At(0, 50);

    const auto reward = skin::Card(body, "Reward", skin::kHighlight, 36).Size(560, 150).At(0, -130);
    skin::Halo(reward, "Halo", 240, skin::kAmber.WithAlpha(0.5f)).At(-150, 0);
    skin::Icon(reward, "Coins", "coins", 130).At(-150, 0);
    // Takes the number from the constant that PayLoginReward pays, so the promise and the payment
    // change together: 200 shows as "+200".
    skin::Label(reward, "Amount", skin::kHeading.Sized(72), "+" + std::to_string(FacebookLoginPanel::kReward))
        .Size(300, 100)
        .At(90, 0);

    panel.LoginButton = skin::IconButton(body, "LoginButton", "crown", "LOG IN", skin::kTeal, {560, 132}).At(0, -320);
}

}  // namespace lumi
