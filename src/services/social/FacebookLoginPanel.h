#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class Button;
class ButtonTouchEffect;

/// The login offer: the first social login made here pays its reward once.
class FacebookLoginPanel : public UIBase {
public:
    static constexpr const char* kPath = "Prefabs/FacebookLoginPanel";
    static constexpr int kReward = 200;

    Ref<ButtonTouchEffect> LoginButton;
    Ref<Button> CloseButton;

protected:
    void Start() override;

private:
    void OnLoginButtonClick();
};

/// Takes the account's name, which ends the login.
void TakeSocialName();
/// After a social login: takes the account's name, logs in to the game's server and shows the short loading scene.
/// Needs nothing that could go away before it runs.
void FinishSocialLogin();
/// Pays the login reward to a logged-in player who has not had it: at once after the offer's login, and at the next
/// start after a login that the game did not live to hear of.
void PayLoginReward();

void BuildFacebookLoginPanel(Node& root);

}  // namespace lumi
