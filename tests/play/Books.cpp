#include "play/Books.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/platform/Sqlite.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

/// The preferences that hold value. Progress within a level is among them: it holds the letters that props paid for.
const std::set<std::string, std::less<>> kValueKeys = {
    "PlayerMoney",           "RandomHintPropNum",  "CustomHintPropNum", "RocketHintPropNum",
    "CurrentLevel",          "IntelligenceNum",    "PiggyBankCoins",    "CurrentSearchLevel",
    "CurrentSwipeLevel",     "CurrentLineLevel",   "SignedCount",       "LastSignedDay",
    "TaskDailyState1",       "TaskWeeklyState1",   "TaskDailyReward",   "TaskWeeklyReward",
    "WordPassCurrentLevel",  "WordPassCurrentExp", "WordPassIsGetPass", "WordPassGetPassReward",
    "WordPassGetFreeReward", "PurchaseDataList",   "PlayerIAP",         "UnclaimedOfferCoins",
    "FacebookReward",        "show_daily_reward",  "daily_reward_date", "LevelHistoryStr",
    "SearchGameHistory",     "SwipeGameHistory",   "LineGameHistory",
};

bool HoldsValue(std::string_view key) {
    return kValueKeys.contains(key) || key.starts_with("LevelHistoryStr") || key.ends_with("_ActivityPassLevel");
}

std::string CellText(const SqlValue& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&cell)) return fmt::format("{}", *real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return "null";
}

/// Each row of the query, under the name and its first cell.
void ReadRows(Books& books, const fs::path& file, const std::string& name, const std::string& sql) {
    if (!fs::exists(file)) return;
    try {
        Sqlite database(file, Sqlite::Mode::ReadOnly);
        for (const SqlRow& row : database.Query(sql)) {
            std::string value;
            for (std::size_t cell = 1; cell < row.cells.size(); ++cell) value += " " + CellText(row.cells[cell]);
            books[name + " " + CellText(row.cells[0])] = value.substr(1);
        }
    } catch (const SqliteError& error) {
        // A table that the game has not made yet holds nothing.
        if (error.IsDamage()) throw;
    }
}

std::string ReadLedger(const fs::path& folder, const std::string& name) {
    std::ifstream file(folder / "stand_ins" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Take(Books& books, const std::string& name) {
    const auto found = books.find(name);
    if (found == books.end()) return 0;
    const int value = ParseInt(found->second).value_or(0);
    books.erase(found);
    return value;
}

/// Coins that wait on the offerwall's balance, or in its reward dialog, reach the wallet at the next home screen, so
/// they count as the player's: what matters is that their sum is never lost or doubled.
void CountCoins(Books& books, const fs::path& folder) {
    int coins = Take(books, "pref PlayerMoney") + Take(books, "pref UnclaimedOfferCoins");
    const auto offerwall = nlohmann::json::parse(ReadLedger(folder, "offerwall"), nullptr, false);
    if (offerwall.is_array() && !offerwall.empty()) {
        coins += ParseInt(offerwall[0][0].get<std::string>()).value_or(0);
        books["offer day"] = offerwall[0][1].get<std::string>();
    }
    books["coins"] = std::to_string(coins);
}

}  // namespace

Books ReadBooks(const fs::path& folder) {
    Books books;
    ReadRows(books, folder / "preferences.db", "pref", "SELECT key, value FROM preferences");
    std::erase_if(books, [](const auto& entry) { return !HoldsValue(std::string_view(entry.first).substr(5)); });
    // Of a daily puzzle under way, its stars and found words: the letters it shows at its opening are free.
    for (auto entry = books.begin(); entry != books.end();) {
        if (!entry->first.starts_with("pref LevelHistoryStr") || entry->first == "pref LevelHistoryStr") {
            ++entry;
            continue;
        }
        const auto history = nlohmann::json::parse(entry->second, nullptr, false);
        const std::string name = "daily under way " + entry->first.substr(20);
        const std::string value = history.is_object()
                                      ? fmt::format("{} stars, found {}", history.value("starCount", 0),
                                                    history.value("answerList", nlohmann::json()).dump())
                                      : entry->second;
        entry = books.erase(entry);
        books[name] = value;
    }
    // A task a line: "DailyTaskLevel,8,3,10,0" is its kind, limit, progress, experience and whether it was collected.
    for (const char* table : {"pref TaskDailyState1", "pref TaskWeeklyState1"}) {
        const auto found = books.find(table);
        if (found == books.end()) continue;
        for (const std::string& task : Split(found->second, '|')) {
            const auto comma = task.find(',');
            books["task " + task.substr(0, comma)] = comma == task.npos ? "" : task.substr(comma + 1);
        }
        books.erase(found);
    }
    const fs::path records = folder / "Database";
    ReadRows(books, records / "db17.db", "points", "SELECT Key, Socre FROM t_dateaddscore");
    ReadRows(books, records / "db18.db", "daily", "SELECT Key, Star, Rewarded, Over FROM t_daily_data");
    books["store"] = ReadLedger(folder, "store");
    CountCoins(books, folder);
    return books;
}

std::string BooksDiff(const Books& from, const Books& to) {
    std::string diff;
    const auto valueIn = [](const Books& books, const std::string& name) {
        const auto found = books.find(name);
        return found == books.end() ? std::string("(none)") : found->second;
    };
    std::set<std::string> names;
    for (const auto& [name, value] : from) names.insert(name);
    for (const auto& [name, value] : to) names.insert(name);
    for (const std::string& name : names) {
        if (valueIn(from, name) != valueIn(to, name)) {
            diff += fmt::format("  {}: {} -> {}\n", name, valueIn(from, name), valueIn(to, name));
        }
    }
    return diff;
}

}  // namespace lumi
