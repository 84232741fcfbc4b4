#include "data/net/Replies.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace lumi {
namespace {

// Not the ordered kind: that one copies members as an object grows, by recursion, which a deep reply would overflow.
using Reply = nlohmann::json;

constexpr std::size_t kLongestLogged = 2000;

struct WrongType {};

template <class Field>
void Read(const Reply& object, const char* name, Field& field);

void Convert(const Reply& value, std::string& text) {
    if (!value.is_string()) throw WrongType();
    value.get_to(text);
}

template <std::integral Number>
void Convert(const Reply& value, Number& number) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<Number>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<Number>(value.get<std::int64_t>());
    if (!fits) throw WrongType();
    value.get_to(number);
}

void Convert(const Reply& value, RankData& row) {
    Read(value, "uid", row.uid);
    Read(value, "rank", row.rank);
    Read(value, "score", row.score);
    Read(value, "name", row.name);
    Read(value, "head_url", row.head_url);
    Read(value, "current_head_url", row.current_head_url);
}

void Convert(const Reply& value, std::vector<RankData>& rows) {
    if (!value.is_array()) throw WrongType();
    for (const Reply& row : value) Convert(row, rows.emplace_back());
}

void Convert(const Reply& value, RankListData& list) {
    Read(value, "rank_list", list.rank_list);
    Read(value, "self_rank", list.self_rank);
    Read(value, "rank_type", list.rank_type);
}

void Convert(const Reply& value, DBPlayerData& player) {
    Read(value, "role_id", player.role_id);
    Read(value, "uid", player.uid);
    Read(value, "facebook_id", player.facebook_id);
    Read(value, "name", player.name);
    Read(value, "head_url", player.head_url);
    Read(value, "level", player.level);
    Read(value, "score", player.score);
    Read(value, "login_time", player.login_time);
}

void Convert(const Reply& value, UploadReceipt& receipt) {
    Read(value, "date_time", receipt.date_time);
}

void Convert(const Reply& value, UserRevenue& revenue) {
    Read(value, "revenue", revenue.revenue);
    Read(value, "weighting_revenue", revenue.weighting_revenue);
}

/// A member that is missing or null leaves the field as it is.
template <class Field>
void Read(const Reply& object, const char* name, Field& field) {
    if (!object.is_object()) throw WrongType();
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) Convert(*member, field);
}

Reply ParseOrDiscard(std::string_view text) {
    return Reply::parse(text, nullptr, false);
}

template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    try {
        Record record;
        Convert(ParseOrDiscard(text), record);
        return record;
    } catch (const WrongType&) {
        return std::nullopt;
    }
}

}  // namespace

bool HasErrorStatus(std::string_view reply) {
    if (reply.find(R"(status":1)") != reply.npos) return true;
    const Reply json = ParseOrDiscard(reply);
    const auto status = json.find("status");
    return status != json.end() && status->is_number() && *status == 1;
}

// By the text alone, since a reply that is cut off or malformed may hold the secret just as well.
std::string MaskedForLog(std::string_view reply) {
    constexpr std::string_view kSecret = "role_id";
    std::string text(reply.substr(0, kLongestLogged));
    for (auto key = text.find(kSecret); key != text.npos; key = text.find(kSecret, key + kSecret.size())) {
        const auto value = text.find_first_not_of("\"\\:= \t\r\n", key + kSecret.size());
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
