#include "play/Books.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Strings.h"
#include "engine/platform/Sqlite.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

constexpr char kAdShown[] =
    "an ad and its revenue are counted as it shows: a game killed while a video plays has shown it and paid nothing, "
    "and the video can be watched again";
constexpr char kSaleDrawn[] =
    "a sale offer is drawn, and its clock starts, when a board first offers it: a start after a kill draws anew";

/// The entries that a game started again may rightly hold otherwise than the clean game did at the same move, and why.
const std::map<std::string, std::string, std::less<>> kMayDiffer = {
    {"pref LastGameTime", "the clock of the last start, which the start sets"},
    {"pref PlayerID",
     "the login's id, made of the clock and the folder by a first start, and again by a start after a kill "
     "that came before it was kept"},
    {"social_account.json 0",
     "the social stand-in's account for this save, made as its first login begins: a login "
     "that a kill cut short leaves it made, for the next login to use"},
    {"pref fb_picture", "the social picture's address names the port of the server that each start runs on loopback"},
    {"pref EventMarkShowTime", "the clock of the last time the event list's badge was shown"},
    {"pref ShowVideoAdNum", kAdShown},
    {"pref DayRevenueValue", kAdShown},
    {"pref tROASRevenueValue", kAdShown},
    {"pref RevenueDayOfYear", kAdShown},
    {"pref PreviousEventIndex", kAdShown},
    {"pref show_sale_data_list", kSaleDrawn},
    {"pref show_sale_time_1", kSaleDrawn},
};

std::string CellText(const SqlValue& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&cell)) return fmt::format("{}", *real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return "null";
}

/// Each row of each table, under the file's and the table's name and the row's first cell, which is its key.
void ReadDatabase(Books& books, const fs::path& file, const std::string& name) {
    if (!fs::exists(file)) return;
    Sqlite database(file, Sqlite::Mode::ReadOnly);
    for (const SqlRow& table : database.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        for (const SqlRow& row : database.Query(fmt::format("SELECT * FROM \"{}\"", table.Text(0)))) {
            std::string value;
            for (std::size_t cell = 1; cell < row.cells.size(); ++cell) value += " " + CellText(row.cells[cell]);
            books[fmt::format("{} {} {}", name, table.Text(0), CellText(row.cells[0]))] = value.substr(1);
        }
    }
}

/// Each row of the ledger under its place: a ledger is a JSON list of rows. One that cannot be read stands whole.
void ReadLedger(Books& books, const fs::path& file) {
    std::ifstream stream(file);
    const auto rows = nlohmann::json::parse(stream, nullptr, false);
    const std::string name = file.filename().string();
    if (!rows.is_array()) {
        books[name] = rows.dump();
        return;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) books[fmt::format("{} {}", name, row)] = rows[row].dump();
}

int Take(Books& books, const std::string& name) {
    const auto found = books.find(name);
    if (found == books.end()) return 0;
    const int value = ParseInt(found->second).value_or(0);
    books.erase(found);
    return value;
}

/// One line for each member of two JSON objects that differs, by its path.
void DiffJson(std::string& diff, const std::string& path, const nlohmann::json& from, const nlohmann::json& to) {
    if (from.is_object() && to.is_object()) {
        std::set<std::string> members;
        for (const auto& [member, value] : from.items()) members.insert(member);
        for (const auto& [member, value] : to.items()) members.insert(member);
        for (const std::string& member : members) {
            const nlohmann::json none = "(none)";
            DiffJson(diff, path + "." + member, from.contains(member) ? from[member] : none,
                     to.contains(member) ? to[member] : none);
        }
    } else if (from != to) {
        diff += fmt::format("  {}: {} -> {}\n", path, from.dump(), to.dump());
    }
}

/// One line for each part of the value that differs: a member of a JSON object, or a piece of a list of pieces
/// parted by '|', by its place; or the whole value.
void DiffValue(std::string& diff, const std::string& name, const std::string& from, const std::string& to) {
    const auto fromJson = nlohmann::json::parse(from, nullptr, false);
    const auto toJson = nlohmann::json::parse(to, nullptr, false);
    if (fromJson.is_object() && toJson.is_object()) return DiffJson(diff, name, fromJson, toJson);
    const std::vector<std::string> fromPieces = Split(from, '|');
    const std::vector<std::string> toPieces = Split(to, '|');
    if (fromPieces.size() > 1 && fromPieces.size() == toPieces.size()) {
        for (std::size_t piece = 0; piece < fromPieces.size(); ++piece) {
            if (fromPieces[piece] == toPieces[piece]) continue;
            diff += fmt::format("  {} [{}]: {} -> {}\n", name, piece, fromPieces[piece], toPieces[piece]);
        }
        return;
    }
    diff += fmt::format("  {}: {} -> {}\n", name, from, to);
}

}  // namespace

Books ReadBooks(const fs::path& folder) {
    Books books;
    {
        Sqlite preferences(folder / "preferences.db", Sqlite::Mode::ReadOnly);
        for (const SqlRow& row : preferences.Query("SELECT key, value FROM preferences")) {
            books["pref " + row.Text(0)] = CellText(row.cells[1]);
        }
    }
    if (fs::is_directory(folder / "Database")) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder / "Database")) {
            if (file.path().extension() == ".db") ReadDatabase(books, file.path(), file.path().filename().string());
        }
    }
    if (fs::is_directory(folder / "stand_ins")) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder / "stand_ins")) {
            if (file.path().extension() == ".json") ReadLedger(books, file.path());
        }
    }
    return books;
}

Books Held(const Books& books) {
    Books held = books;
    std::erase_if(held, [](const auto& entry) { return kMayDiffer.contains(entry.first); });
    // Coins that wait on the offerwall's balance, or in its reward dialog, reach the wallet at the next home screen:
    // what matters is that their sum is never lost or doubled.
    // The count of coins gained goes up as they reach the wallet, so it takes them in too.
    int waiting = Take(held, "pref UnclaimedOfferCoins");
    if (const auto offerwall = held.find("offerwall.json 0"); offerwall != held.end()) {
        const auto row = nlohmann::json::parse(offerwall->second, nullptr, false);
        if (row.is_array() && row.size() == 2 && row[0].is_string() && row[1].is_string()) {
            waiting += ParseInt(row[0].get<std::string>()).value_or(0);
            offerwall->second = row[1].get<std::string>();
        }
    }
    held["coins"] = std::to_string(Take(held, "pref PlayerMoney") + waiting);
    held["coins gained"] = std::to_string(Take(held, "pref GainMoneyNum") + waiting);
    // A word search's colours are shuffled as its level begins, and a start after a kill may begin it anew.
    if (const auto search = held.find("pref SearchGameHistory"); search != held.end()) {
        std::vector<std::string> parts = Split(search->second, '|');
        if (parts.size() > 4) parts[4] = "(colours)";
        search->second = Join(parts, "|");
    }
    // A board's opening letters and its reward box are drawn as it is first played, and drawn anew when a kill came
    // before they were kept: until a word is found, what counts is how many letters it shows and whether it has a box.
    for (auto& [name, value] : held) {
        if (!name.starts_with("pref LevelHistoryStr")) continue;
        auto history = nlohmann::ordered_json::parse(value, nullptr, false);
        if (!history.is_object() ||
            history.value("answerList", nlohmann::ordered_json::array()) != nlohmann::ordered_json::array()) {
            continue;
        }
        std::size_t shown = 0;
        const auto words = history.value("answerDic", nlohmann::ordered_json::object());
        for (const auto& [word, found] : words.items()) {
            shown += found.value("indexList", nlohmann::ordered_json::array()).size();
        }
        history["answerDic"] = fmt::format("{} letters shown", shown);
        history["specialCell"] = history.value("specialCell", nlohmann::ordered_json()).is_null() ? "no box" : "a box";
        value = history.dump();
    }
    // The reward box's cards are drawn as it opens, and drawn anew when a kill came before they were kept: what counts
    // is how many are owed, and how many of them were paid.
    if (const auto owed = held.find("pref OwedRewardCards"); owed != held.end()) {
        const auto cards = nlohmann::json::parse(owed->second, nullptr, false);
        if (cards.is_array()) {
            const auto paid = std::ranges::count_if(cards, [](const auto& card) { return card.back() == true; });
            owed->second = fmt::format("{} cards, {} paid", cards.size(), paid);
        }
    }
    // A login under way is forgotten at a start when the network did not keep it.
    if (!held.contains("social.json 0")) held.erase("pref fb_login_under_way");
    // The marks of delivered purchases matter only while the store holds them pending; a start forgets the rest.
    if (const auto marks = held.find("pref DeliveredTransactions"); marks != held.end()) {
        std::vector<std::string> pending;
        for (const std::string& id : SplitNonEmpty(marks->second, '\n')) {
            const bool confirmed = std::ranges::any_of(held, [&](const auto& entry) {
                return entry.first.starts_with("store.json ") && entry.second.starts_with("[\"" + id + "\"") &&
                       entry.second.ends_with(",\"confirmed\"]");
            });
            if (!confirmed) pending.push_back(id);
        }
        marks->second = Join(pending, "\n");
    }
    return held;
}

std::set<std::string> ChangedEntries(const Books& from, const Books& to) {
    std::set<std::string> names;
    for (const auto& [name, value] : from) {
        if (const auto found = to.find(name); found == to.end() || found->second != value) names.insert(name);
    }
    for (const auto& [name, value] : to) {
        if (!from.contains(name)) names.insert(name);
    }
    return names;
}

std::string BooksDiff(const Books& from, const Books& to) {
    const auto valueIn = [](const Books& books, const std::string& name) {
        const auto found = books.find(name);
        return found == books.end() ? std::string("(none)") : found->second;
    };
    std::string diff;
    for (const std::string& name : ChangedEntries(from, to))
        DiffValue(diff, name, valueIn(from, name), valueIn(to, name));
    return diff;
}

}  // namespace lumi
