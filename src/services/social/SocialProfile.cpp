/*
 * Turns the network's JSON answer into a flat map of strings, and the friend lists in that map
 * back into records. The helpers throw WrongShape for a part of an unexpected kind, which Read
 * catches and reports as Failed. ReadFriends and Friends rely on the same form: two comma-joined
 * lists in the same order.
 */
#include "services/social/SocialProfile.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "services/ForeignJson.h"

namespace lumi::SocialProfile {
namespace {

struct WrongShape {};

// An id may come as text or as a whole number, so 42 and "42" both give "42"; other kinds throw.
std::string TextOf(const ForeignJson& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    throw WrongShape();
}

// A null member counts as absent, while asking a value that is not an object throws.
const ForeignJson* Member(const ForeignJson& object, const char* key) {
    if (!object.is_object()) throw WrongShape();
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The lists are joined by commas, so a comma inside a name would shift every name after it.
std::string ListName(std::string name) {
    for (std::size_t at = name.find(','); at != name.npos; at = name.find(',', at)) name.replace(at, 1, "\uff0c");
    return name;
}

void ReadFriends(const ForeignJson& friends, Info& info) {
    const ForeignJson* data = Member(friends, "data");
    if (!data) return;
    if (!data->is_array()) throw WrongShape();
    std::vector<std::string> ids;
    std::vector<std::string> names;
    for (const ForeignJson& entry : *data) {
        const ForeignJson* id = Member(entry, "id");
        const ForeignJson* name = Member(entry, "name");
        if (!id) throw WrongShape();
        ids.push_back(TextOf(*id));
        // A missing name still takes its place, to keep both lists in step: ids 7 and 8 with only
        // the second named Bo give "7,8" and ",Bo".
        names.push_back(name ? ListName(TextOf(*name)) : "");
    }
    info[KeyFbFriendsId] = Join(ids, ",");
    info[KeyFbFriendsName] = Join(names, ",");
}

}  // namespace

Reading Read(std::string_view answer, Info& info, std::string (*pictureOf)(std::string_view id)) {
    const ForeignJson profile = ParseForeignJson(answer);
    if (!profile.is_object() || profile.empty()) return Reading::Nothing;
    // Cleared only now, so an answer that is no object, or an empty one, leaves the earlier
    // profile in place.
    info.clear();
    try {
        for (const auto& [field, key] : {std::pair{"id", KeyFbId}, {"name", KeyFbName}, {"email", KeyFbEmail}}) {
            if (const ForeignJson* value = Member(profile, field)) info[key] = TextOf(*value);
        }
        if (const ForeignJson* picture = Member(profile, "picture")) {
            const ForeignJson* data = Member(*picture, "data");
            // The answer's own url only has to be present; the stored address is made from the id,
            // which must therefore be read first.
            if (data && Member(*data, "url") && info.contains(KeyFbId)) info[KeyFbPicture] = pictureOf(info[KeyFbId]);
        }
        if (const ForeignJson* friends = Member(profile, "friends")) ReadFriends(*friends, info);
    } catch (const WrongShape&) {
        return Reading::Failed;
    }
    if (info.empty()) return Reading::Nothing;
    const bool hasUploaded = info.contains(KeyFbId) && info.contains(KeyFbName) && info.contains(KeyFbPicture);
    return hasUploaded ? Reading::Complete : Reading::Failed;
}

std::string PictureAddress(std::string_view host, std::string_view id) {
    return fmt::format("{}/{}/picture?width=300&height=300", host, UrlEscape(id));
}

std::vector<Friend> Friends(const Info& info) {
    const auto ids = info.find(KeyFbFriendsId);
    if (ids == info.end()) return {};
    const auto names = info.find(KeyFbFriendsName);
    const std::vector<std::string> idList = SplitNonEmpty(ids->second, ',');
    std::vector<std::string> nameList = names == info.end() ? std::vector<std::string>() : Split(names->second, ',');
    // Names are matched by position alone, so if the counts differ all are blanked rather than
    // given to the wrong friend. Ids "7,8" without stored names give two friends with empty names.
    if (nameList.size() != idList.size()) nameList.assign(idList.size(), "");
    std::vector<Friend> friends;
    for (std::size_t i = 0; i < idList.size(); ++i) friends.push_back({idList[i], nameList[i]});
    return friends;
}

}  // namespace lumi::SocialProfile
