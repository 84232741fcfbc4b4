/*
 * Turns the text of the server's replies into records, and judges and masks that text for code
 * that handles it raw. The record parsers all go through ParseRecord, which answers nothing for a
 * reply it cannot read instead of throwing. Two of them then refuse a record that lacks the ids or
 * the type its users rely on.
 */
#include "data/net/Replies.h"

#include "frame/util/JsonUtil.h"

namespace lumi {

LUMI_JSON_FIELDS(DBPlayerData, role_id, uid, facebook_id, name, head_url, level, score, login_time)
LUMI_JSON_FIELDS(UploadReceipt, date_time)
LUMI_JSON_FIELDS(RankData, uid, rank, score, name, head_url, current_head_url)
LUMI_JSON_FIELDS(RankListData, rank_list, self_rank, rank_type)
LUMI_JSON_FIELDS(UserRevenue, revenue, weighting_revenue)

namespace {

constexpr std::size_t kLongestLogged = 2000;

/// Nothing unless the reply is an object whose members are each of their field's kind.
template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    const Json reply = JsonUtil::ParseBounded(text);
    if (!reply.is_object()) return std::nullopt;
    try {
        return reply.get<Record>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool HasErrorStatus(std::string_view reply) {
    // The text is searched before it is parsed, so a reply that carries the mark counts as an
    // error even when it is no valid JSON.
    if (reply.find(R"(status":1)") != reply.npos) return true;
    // Parsing catches what the search misses, such as a space between the colon and the 1.
    const Json json = JsonUtil::ParseBounded(reply);
    const auto status = json.find("status");
    return status != json.end() && status->is_number() && *status == 1;
}

// By the text alone, since a reply that is cut off or malformed may hold the secret just as well.
std::string MaskedForLog(std::string_view reply) {
    constexpr std::string_view kSecret = "role_id";
    std::string text(reply.substr(0, kLongestLogged));
    for (auto key = text.find(kSecret); key != text.npos; key = text.find(kSecret, key + kSecret.size())) {
        // Skips whatever may stand between key and value, so quoted, escaped and key=value forms
        // are all found: "role_id":"ab12" becomes "role_id":"***".
        const auto value = text.find_first_not_of("\"\\:= \t\r\n", key + kSecret.size());
        // A value that runs to the cut end has no closing mark; the count then reaches past the
        // text, and replace stops at its end.
        if (value != text.npos) text.replace(value, text.find_first_of("\",}", value) - value, "***");
    }
    return text;
}

std::optional<DBPlayerData> DBPlayerData::Parse(std::string_view reply) {
    auto player = ParseRecord<DBPlayerData>(reply);
    return player && !player->role_id.empty() && player->uid > 0 ? player : std::nullopt;
}

std::optional<UploadReceipt> UploadReceipt::Parse(std::string_view reply) {
    return ParseRecord<UploadReceipt>(reply);
}

std::optional<RankListData> RankListData::Parse(std::string_view reply) {
    auto list = ParseRecord<RankListData>(reply);
    return list && !list->rank_type.empty() ? list : std::nullopt;
}

std::optional<UserRevenue> UserRevenue::Parse(std::string_view reply) {
    return ParseRecord<UserRevenue>(reply);
}

}  // namespace lumi
