/*
 * Fills the profile page from the player's stored data and keeps it in step with changes made
 * elsewhere. Start writes the id, score and level once, while the name, picture and login caption
 * go through RefreshSelfNameHead, which runs again whenever UI_EVENT_MODIFY_NAME_HEAD is raised.
 * The login button leads to a login offer, a logout or a direct login, depending on two stored
 * states.
 */
#include "economy/profile/PlayerInfoPanel.h"

#include "data/assets/DataManager.h"
#include "data/player/PlayerDataModule.h"
#include "economy/profile/ModifyPlayerInfoPanel.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/graphics/CircleImage.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/FacebookLogin.h"
#include "services/social/FacebookLoginPanel.h"

namespace lumi {

void PlayerInfoPanel::Awake() {
    // Listening begins before Start fills the page; the refresh reads everything anew, so the
    // event needs to carry no data.
    Listen(EventName::UI_EVENT_MODIFY_NAME_HEAD, this, &PlayerInfoPanel::RefreshSelfNameHead);
    Listen(EventName::UI_EVENT_EXIST_SHOW_DIALOG, this, &PlayerInfoPanel::OnDialogsChanged);
    Listen(EventName::UI_UIMANAGER_UI_CHANGE, this, &PlayerInfoPanel::OnDialogsChanged);
}

void PlayerInfoPanel::OnDialogsChanged() {
    // Only the card is hidden, so the panel itself stays open and comes back into view as soon as
    // nothing covers it.
    m_Card->SetActive(!UIManager::Instance().IsCovered(*this));
}

void PlayerInfoPanel::Start() {
    FullScreenDialog::Start();
    m_HeadBtn->AddListener({this, &PlayerInfoPanel::OnClickHeadBtn});
    m_FacebookLoginBtn->AddListener({this, &PlayerInfoPanel::OnClickFacebookLoginBtn});
    const PlayerDataModule& player = PlayerDataModule::Instance();
    m_PlayerId->SetText("UID: " + std::to_string(player.UID()));
    m_BravoNum->SetText(std::to_string(player.IntelligenceNum()));
    m_LevelNum->SetText(player.CurrentLevel());
    RefreshSelfNameHead();
}

void PlayerInfoPanel::RefreshSelfNameHead() {
    const PlayerDataModule& player = PlayerDataModule::Instance();
    m_PlayerName->SetText(player.Name());
    m_FacebookLoginBtnText->SetText(FacebookLogin::isFBLoggedIn() ? "Logout with Facebook" : "Login with Facebook");
    // Both conditions are needed: the player may have chosen the social picture before its image
    // is there, and the built-in head then stands in for it.
    const bool showsSocial = PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture) != 0 && player.FacebookPicture();
    m_HeadImage->SetSprite(showsSocial ? player.FacebookPicture() : DataManager::GetHeadSprite(player.HeadUrl()));
}

void PlayerInfoPanel::OnClickFacebookLoginBtn() {
    // Without the reward flag at 1, a logged-out player gets the login panel; with it at 1, the
    // same tap logs in directly. A logged-in player is logged out whatever the flag says.
    if (PlayerPrefsUtil::GetInt(GameDefine::FacebookReward) != 1 && !FacebookLogin::isFBLoggedIn()) {
        UIManager::Instance().ShowUI(FacebookLoginPanel::kPath);
    } else if (FacebookLogin::isFBLoggedIn()) {
        // The event is raised from the logout's callback, which brings the caption and picture up
        // to date through RefreshSelfNameHead.
        FacebookLogin::Logout({this, [] { Raise(EventName::UI_EVENT_MODIFY_NAME_HEAD); }});
    } else {
        // Only what lasts the run is touched, so the login goes on if the profile is closed meanwhile.
        FacebookLogin::Login(
            Action::Unowned([] { FacebookLogin::RequestUserInfo(true, Action::Unowned(FinishSocialLogin)); }));
    }
    // Sent for all three branches, so it counts taps on the button and not completed logins.
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_FBLogin);
}

void PlayerInfoPanel::OnClickHeadBtn() {
    UIManager::Instance().ShowUI(ModifyPlayerInfoPanel::kPath);
}

void PlayerInfoPanel::OnClickCloseBtn() {
    UIManager::Instance().CloseUI(kPath);
}

}  // namespace lumi
