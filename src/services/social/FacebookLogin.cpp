/*
 * Carries a social login from the tap to the stored profile. Login marks the attempt in memory and
 * in the preferences, and a successful one runs the caller's callback. RequestUserInfo fetches the
 * profile, which OnUserInfo has read into the shared map, then uploaded if asked and cached. At a
 * later start, Init refills the map from the preferences and ResumeUnfinishedLogin looks for a
 * mark that was left behind.
 */
#include "services/social/FacebookLogin.h"

#include "data/assets/DataManager.h"
#include "data/net/NetModule.h"
#include "data/net/ServerAddress.h"
#include "data/net/SocialInfo.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/util/Util.h"
#include "sdk/Settings.h"
#include "sdk/SocialSdk.h"

namespace lumi {
namespace {

constexpr char kProfileQuery[] = "me?fields=id,name,picture,email,permissions,friends";

SocialSdk& Sdk() {
    return Run::Get<SocialSdk>();
}

/// Whether a login is under way, so that a second tap does not start another.
bool& IsLoggingIn() {
    // The type is local to this function, so no other code can name it and reach the flag by
    // another way.
    struct State {
        bool isLoggingIn = false;
    };
    return Run::Get<State>().isLoggingIn;
}

}  // namespace

SocialProfile::Info& FacebookLogin::FacebookInfo() {
    return SocialInfo();
}

// The pointer leads into the shared map, so do not keep it across a logout, Init or a new profile,
// which clear that map.
const std::string* FacebookLogin::Find(const char* key) {
    const auto found = FacebookInfo().find(key);
    return found == FacebookInfo().end() ? nullptr : &found->second;
}

std::string FacebookLogin::PictureAddress(std::string_view id) {
    const std::string& host = Run::Get<Settings>().pictureHost;
    return SocialProfile::PictureAddress(host.empty() ? ServerOrigin() : host, id);
}

bool FacebookLogin::isFBLoggedIn() {
    return Sdk().IsInitialized() && Sdk().IsLoggedIn();
}

void FacebookLogin::Login(Action callback) {
    if (!Sdk().IsInitialized()) return ShowToast("Facebook is not initialized");
    if (Sdk().IsLoggedIn() || IsLoggingIn()) return;
    IsLoggingIn() = true;
    // The network answers on a later frame, after this frame's commit has kept the mark.
    PlayerPrefsUtil::SetInt(KeyLoginUnderWay, 1);
    Sdk().LogIn({"public_profile", "email", "user_friends"}, Action::Unowned([callback = std::move(callback)] {
                    // Cleared first, whatever the outcome, so that a cancelled login can be tried
                    // again.
                    IsLoggingIn() = false;
                    if (!Sdk().IsLoggedIn()) {
                        PlayerPrefsUtil::DeleteKey(KeyLoginUnderWay);
                        // Offline, the network answers before any sheet shows: the player is told why.
                        if (!Util::NetAvailable()) ShowToast(GameDefine::NoServerNotification);
                        return Log("FacebookLogin cancelled");
                    }
                    // KeyLoginUnderWay stays set on this path; TakeSocialName deletes it once the
                    // profile request has ended.
                    PlayerPrefsUtil::SetInt(GameDefine::UseFbPicture, 1);
                    NetModule::Instance().UpdateFBStatus();
                    callback();
                }));
}

// Without a mark the result is false. With a mark but no login, the mark is dropped and the result
// is false; with both, the mark stays for TakeSocialName. Call it only when the SDK is
// initialized, because until then isFBLoggedIn is false and the mark would be lost.
bool FacebookLogin::ResumeUnfinishedLogin() {
    if (PlayerPrefsUtil::GetInt(KeyLoginUnderWay) == 0) return false;
    if (!isFBLoggedIn()) {
        PlayerPrefsUtil::DeleteKey(KeyLoginUnderWay);
        return false;
    }
    PlayerPrefsUtil::SetInt(GameDefine::UseFbPicture, 1);
    return true;
}

void FacebookLogin::Logout(const Action& callback) {
    if (!isFBLoggedIn()) return;
    Sdk().LogOut();
    PlayerDataModule::Instance().SetFacebookPicture({});
    FacebookInfo().clear();
    PlayerPrefsUtil::SetInt(GameDefine::UseFbPicture, 0);
    // Gets no arguments, so keep it after the picture, the profile and the preference have been
    // reset.
    NetModule::Instance().UploadNameHeadUrl();
    NetModule::Instance().UpdateFBStatus();
    callback();
}

void FacebookLogin::RequestUserInfo(bool isUpload, Action callback) {
    // Without a login the callback runs at once, inside this call, and the shared profile stays as
    // it was.
    if (!isFBLoggedIn()) return callback();
    Sdk().QueryGraph(kProfileQuery, Callback<void(const std::string&)>::Unowned(
                                        [isUpload, callback = std::move(callback)](const std::string& answer) {
                                            OnUserInfo(answer, isUpload, callback);
                                        }));
}

void FacebookLogin::OnUserInfo(const std::string& answer, bool isUpload, const Action& callback) {
    SocialProfile::Info& info = FacebookInfo();
    // Fills the shared map in place. A Failed reading can leave part of a profile there, but only
    // a Complete one is uploaded and cached.
    const auto reading = SocialProfile::Read(answer, info, [](std::string_view id) { return PictureAddress(id); });
    if (reading == SocialProfile::Reading::Failed) {
        LogWarning("facebook info parse error. The answer lacks a part or has one of another kind");
    } else if (reading == SocialProfile::Reading::Complete) {
        // Complete guarantees the id, name and picture, so at() finds them below. The email and
        // the friends may be absent and are then sent as empty text.
        const auto valueOf = [&](const char* key) { return info.contains(key) ? info.at(key) : std::string(); };
        if (isUpload) {
            NetModule::Instance().UploadFacebookInfo(info.at(KeyFbId), info.at(KeyFbName), info.at(KeyFbPicture),
                                                     valueOf(KeyFbEmail), valueOf(KeyFbFriendsId));
        }
        DataManager::Instance()->CacheUserFacebookPicture(info.at(KeyFbId), info.at(KeyFbPicture));
        CacheFBData();
    }
    callback();
}

void FacebookLogin::Init() {
    if (!isFBLoggedIn()) return;
    FacebookInfo().clear();
    for (const char* key : {KeyFbId, KeyFbPicture, KeyFbFriendsId}) {
        // An empty value adds no key, so that Find gives null for it. The name is not among the
        // keys restored here.
        if (std::string kept = PlayerPrefsUtil::GetString(key); !kept.empty()) FacebookInfo()[key] = std::move(kept);
    }
    const std::string* id = Find(KeyFbId);
    const std::string* picture = Find(KeyFbPicture);
    if (id && picture) DataManager::Instance()->CacheUserFacebookPicture(*id, *picture);
}

void FacebookLogin::CacheFBData() {
    for (const auto& [key, value] : FacebookInfo()) PlayerPrefsUtil::SetString(key, value);
}

}  // namespace lumi
