#pragma once

#include "engine/core/Callback.h"
#include "services/social/SocialProfile.h"

namespace lumi {

/// The player's login with the social network: it brings the account's name, picture and friends into the game and
/// tells the game's server of them. The profile lives in `SocialInfo()` for the run, with a copy in the preferences.
class FacebookLogin {
public:
    static constexpr const char* KeyFbId = SocialProfile::KeyFbId;
    static constexpr const char* KeyFbName = SocialProfile::KeyFbName;
    static constexpr const char* KeyFbEmail = SocialProfile::KeyFbEmail;
    static constexpr const char* KeyFbPicture = SocialProfile::KeyFbPicture;
    static constexpr const char* KeyFbFriendsId = SocialProfile::KeyFbFriendsId;
    static constexpr const char* KeyFbFriendsName = SocialProfile::KeyFbFriendsName;
    /// Set from the moment a login is asked for until the game has taken the account's name, so that a game killed in
    /// between, after the network kept the login, finishes it at the next start.
    static constexpr char KeyLoginUnderWay[] = "fb_login_under_way";

    static SocialProfile::Info& FacebookInfo();
    /// The kept value of a key, or null.
    static const std::string* Find(const char* key);

    static bool isFBLoggedIn();
    /// The callback runs after a login, not after a cancel, nor when the player is logged in already.
    static void Login(Action callback);
    /// Only for a player who is logged in.
    static void Logout(const Action& callback);
    /// At a start: whether a login that the last game did not live to finish is to be finished now. The picture is
    /// taken at once; the name comes with the profile.
    static bool ResumeUnfinishedLogin();
    /// Asks the network for the profile; the callback runs in every case.
    static void RequestUserInfo(bool isUpload, Action callback);
    /// Once the network's SDK is ready: takes up the kept profile of a player who is logged in.
    static void Init();
    static void CacheFBData();

    /// The address of an account's picture.
    static std::string PictureAddress(std::string_view id);

private:
    static void OnUserInfo(const std::string& answer, bool isUpload, const Action& callback);
};

}  // namespace lumi
