#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace lumi {

/// Whether the text holds `status":1`, or is a JSON object whose "status" is 1.
bool HasErrorStatus(std::string_view reply);

/// The reply as it may be logged: cut short, and with the value of "role_id" starred out.
std::string MaskedForLog(std::string_view reply);

/// The server's answer to a login.
struct DBPlayerData {
    std::string role_id;
    int uid = 0;
    std::string facebook_id;
    std::string name;
    std::string head_url;
    std::string level;
    int score = 0;
    std::int64_t login_time = 0;

    /// Nothing for a reply that cannot be read or that lacks one of the two ids.
    static std::optional<DBPlayerData> Parse(std::string_view reply);
};

/// The server's answer to an upload.
struct UploadReceipt {
    /// The day whose points it has taken, when it names one.
    std::string date_time;

    /// Nothing for a reply that is no JSON object, which cannot have come from the server.
    static std::optional<UploadReceipt> Parse(std::string_view reply);
};

LUMI_NAMED_ENUM(RankType, AllRank, WeekRank, FriendRank);

/// One row of a rank list.
struct RankData {
    int uid = 0;
    int rank = 0;
    int score = 0;
    std::string name;
    /// The name of a head picture.
    std::string head_url;
    /// The picture to show: a head's name, or an address.
    std::string current_head_url;
};

/// The value of `UI_EVENT_REFRESH_RANKLIST`.
struct RankListData {
    std::vector<RankData> rank_list;
    RankData self_rank;
    /// The name of a `RankType`.
    std::string rank_type;

    /// Nothing for a reply that cannot be read or that names no type.
    static std::optional<RankListData> Parse(std::string_view reply);
};

/// What the player has brought in, as decimal texts in dollars.
struct UserRevenue {
    std::string revenue;
    std::string weighting_revenue;

    static std::optional<UserRevenue> Parse(std::string_view reply);
};

}  // namespace lumi
