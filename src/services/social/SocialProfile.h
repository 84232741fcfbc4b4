#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// How the game keeps what the social network says of the player: texts under the keys below, the friends' ids and
// names each joined by commas, in the same order.

namespace lumi::SocialProfile {

inline constexpr char KeyFbId[] = "fb_id";
inline constexpr char KeyFbName[] = "fb_name";
inline constexpr char KeyFbEmail[] = "fb_email";
inline constexpr char KeyFbPicture[] = "fb_picture";
inline constexpr char KeyFbFriendsId[] = "fb_friends_id";
inline constexpr char KeyFbFriendsName[] = "fb_friends_name";
inline constexpr const char* kKeys[] = {KeyFbId, KeyFbName, KeyFbEmail, KeyFbPicture, KeyFbFriendsId, KeyFbFriendsName};

using Info = std::map<std::string, std::string>;

enum class Reading {
    /// The answer held nothing to keep; what was kept stays as it was.
    Nothing,
    /// Read whole: the profile may be uploaded and stored.
    Complete,
    /// Read up to a value of the wrong shape, or without a part that the upload needs.
    Failed,
};

/// Replaces `info` with the profile of an answer to the graph query. The picture address is the one of `pictureOf`
/// for the account's id, never the one in the answer.
Reading Read(std::string_view answer, Info& info, std::string (*pictureOf)(std::string_view id));

/// The address of an account's picture, 300 pixels square, on a host such as "https://pictures.example".
std::string PictureAddress(std::string_view host, std::string_view id);

/// One friend kept by the login.
struct Friend {
    std::string id;
    std::string name;
};
/// Every friend that has an id. A name list that does not pair up (left by an older game) gives no names rather than
/// wrong ones.
std::vector<Friend> Friends(const Info& info);

}  // namespace lumi::SocialProfile
