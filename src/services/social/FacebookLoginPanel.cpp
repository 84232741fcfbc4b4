#include "services/social/FacebookLoginPanel.h"

#include "data/net/NetModule.h"
#include "data/player/PlayerDataModule.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameSceneManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/FacebookLogin.h"

namespace lumi {
namespace {

void PayAndFinish() {
    PayLoginReward();
    FacebookLogin::RequestUserInfo(true, Action::Unowned(FinishSocialLogin));
}

}  // namespace

// Once only, however many logins begin from the offer. Every login made while the reward is unpaid is the offer's,
// since the profile opens the offer until then.
void PayLoginReward() {
    if (PlayerPrefsUtil::GetInt(GameDefine::FacebookReward) == 1 || !FacebookLogin::isFBLoggedIn()) return;
    PlayerDataModule::Instance().UpdateMoney(FacebookLoginPanel::kReward, ResourceType::Reward, true, "FBLoginReward");
    PlayerPrefsUtil::SetInt(GameDefine::FacebookReward, 1);
}

void TakeSocialName() {
    if (const std::string* name = FacebookLogin::Find(FacebookLogin::KeyFbName)) {
        PlayerDataModule::Instance().SetName(*name);
    }
    PlayerPrefsUtil::DeleteKey(FacebookLogin::KeyLoginUnderWay);
}

void FinishSocialLogin() {
    TakeSocialName();
    NetModule::Instance().Login({}, true);
    GameSceneManager::Instance().LoadScene("LoadFacebook", {}, {}, true);
}

void FacebookLoginPanel::Start() {
    LoginButton->AddListener({this, &FacebookLoginPanel::OnLoginButtonClick});
    CloseButton->onClick.Add({this, &FacebookLoginPanel::CloseSelf});
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_FB_Login_Panel);
}

// The reward is the player's once the login is made, even when the login answers after this offer has closed.
void FacebookLoginPanel::OnLoginButtonClick() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_FBLogin_On_Panel);
    if (FacebookLogin::isFBLoggedIn()) {
        return FacebookLogin::Logout({this, [] { Raise(EventName::UI_EVENT_MODIFY_NAME_HEAD); }});
    }
    FacebookLogin::Login(Action::Unowned(PayAndFinish));
}

}  // namespace lumi
