/*
 * Puts two maps of held records in front of two SQLite files. A setter changes a map and calls
 * Hold, which copies both maps into one JSON preference and asks the preferences to call
 * WriteHeld. WriteHeld puts the records into the files and drops from the maps those that were
 * accepted. A held record is newer than its row, so the reads let it win over the file. Code that
 * changes a map outside WriteHeld has to call Hold afterwards, or the next start would bring the
 * old records back.
 */
#include "data/database/DBManager.h"

#include <nlohmann/json.hpp>
#include <set>

#include "data/database/RecordFile.h"
#include "data/player/Counters.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "frame/game/GameManager.h"
#include "frame/time/TimeUtil.h"
#include "frame/timer/Timer.h"

namespace lumi {
namespace {

// The primary key is what lets REPLACE overwrite a day's row instead of adding another. The
// REPLACE statements give their values by position, so the order of the columns here has to match
// theirs.
constexpr auto kDateScoreSchema =
    "CREATE TABLE IF NOT EXISTS t_dateaddscore (Key TEXT PRIMARY KEY, Socre INTEGER, State INTEGER) WITHOUT ROWID";
constexpr auto kDailyDataSchema =
    "CREATE TABLE IF NOT EXISTS t_daily_data (Key TEXT PRIMARY KEY, Star INTEGER, Rewarded INTEGER, Over INTEGER, "
    "State INTEGER, IsFree INTEGER) WITHOUT ROWID";

/// Points that are this old are no longer sent to the server.
constexpr int kStaleDays = 32;
/// How long a record that its file refused waits before it is tried again.
constexpr float kRetrySeconds = 5;

/// The records that wait for their files: {"scores": [[key, score, state]], "days": [[key, star, rewarded, over,
/// state, free]]}.
constexpr char kHeldKey[] = "RecordsAwaitingWrite";

using Json = nlohmann::ordered_json;

}  // namespace

DBManager::DBManager()
    : m_DateScores(std::make_unique<RecordFile>("db17.db", kDateScoreSchema)),
      m_DailyData(std::make_unique<RecordFile>("db18.db", kDailyDataSchema)) {
    const std::string held = Prefs().GetString(kHeldKey);
    if (held.empty()) return;
    // What a game ended before writing is written now, as the preferences kept it.
    try {
        const Json json = Json::parse(held);
        // The rows are read into local maps and moved to the members only when all of them have
        // been read. One damaged row thus leaves both members empty, not half filled.
        std::map<std::string, DateScore> scores;
        std::map<std::string, DailyData> days;
        for (const Json& row : json.at("scores")) {
            scores[row.at(0)] = {row.at(0), row.at(1), row.at(2)};
        }
        for (const Json& row : json.at("days")) {
            days[row.at(0)] = {row.at(0), row.at(1), row.at(2), row.at(3), row.at(4), row.at(5)};
        }
        m_HeldScores = std::move(scores);
        m_HeldDays = std::move(days);
    } catch (const Json::exception& error) {
        LogWarning("The records waiting to be written are damaged, and are left out: {}", error.what());
    }
    // After damage both maps are empty, and this deletes the unreadable text. Otherwise it stores
    // the same records again and queues their write.
    Hold();
}

DBManager::~DBManager() = default;

// Held records stay in their maps, and the next use of a file opens it again.
void DBManager::CloseAllDB() {
    m_DateScores->Close();
    m_DailyData->Close();
}

// The rows are plain arrays, which the constructor reads back by index, so both places have to
// keep the same order of fields.
void DBManager::Hold() {
    Json scores = Json::array();
    for (const auto& [key, record] : m_HeldScores) scores.push_back({key, record.Socre, record.State});
    Json days = Json::array();
    for (const auto& [key, record] : m_HeldDays) {
        days.push_back({key, record.Star, record.Rewarded, record.Over, record.State, record.IsFree});
    }
    if (m_HeldScores.empty() && m_HeldDays.empty()) {
        Prefs().DeleteKey(kHeldKey);
    } else {
        Prefs().SetString(kHeldKey, Json{{"scores", scores}, {"days", days}}.dump());
    }
    // However often this runs before WriteHeld does, one callback is queued. It writes what the
    // maps hold by then, so three changes to a day cost one write.
    if (!std::exchange(m_IsWriteQueued, true)) Prefs().WhenKept({this, &DBManager::WriteHeld});
}

void DBManager::WriteHeld() {
    // Cleared before the work, so that the next Hold can queue a write again. Left set, it would
    // keep later records from their files until a restart.
    m_IsWriteQueued = false;
    // Use returns true only when the statement went through, so a record leaves the map only once
    // its file has it.
    std::erase_if(m_HeldScores, [this](const auto& held) {
        const DateScore& record = held.second;
        return m_DateScores->Use([&](Sqlite& database) {
            database.Execute("REPLACE INTO t_dateaddscore VALUES (?, ?, ?)", {record.Key, record.Socre, record.State});
        });
    });
    std::erase_if(m_HeldDays, [this](const auto& held) {
        const DailyData& record = held.second;
        return m_DailyData->Use([&](Sqlite& database) {
            database.Execute("REPLACE INTO t_daily_data VALUES (?, ?, ?, ?, ?, ?)",
                             {record.Key, record.Star, record.Rewarded, record.Over, record.State, record.IsFree});
        });
    });
    // Written twice after a kill before this reaches the disk, a record is the same.
    if (m_HeldScores.empty() && m_HeldDays.empty()) return Prefs().DeleteKey(kHeldKey);
    // What a file refused stays held, where the reads find it, and is tried again a while later and at the next start.
    if (GameManager::Instance()) {
        // The retry goes through Hold, not straight to WriteHeld, so that the preferences again
        // have the current records before the files do. Without a GameManager the records wait for
        // the next Hold.
        GameManager::Instance()->StartRoutine(DelayToInvoke::DelayToInvokeDo({this, &DBManager::Hold}, kRetrySeconds));
    }
}

// The score replaces the day's earlier one and is not added to it: 30 and then 45 leaves one
// record of 45.
void DBManager::SetDateScore(const std::string& key, int score, int state) {
    m_HeldScores[key] = {key, score, state};
    Hold();
}

// The held record is asked first, because the row in the file may still have the score from before
// it. A day without a record counts as 0.
int DBManager::QueryDateScore(const std::string& key) {
    if (const auto held = m_HeldScores.find(key); held != m_HeldScores.end()) return held->second.Socre;
    const auto rows = m_DateScores->Query("SELECT Socre FROM t_dateaddscore WHERE Key = ?", {key});
    return rows.empty() ? 0 : rows.front().Int(0);
}

// The set drops repeated days: with 10 points on one day and 5 on another, naming the first day
// twice still gives 15.
int DBManager::QueryDateScore(const std::vector<std::string>& keys) {
    int sum = 0;
    for (const std::string& key : std::set(keys.begin(), keys.end())) sum = SaturatingAdd(sum, QueryDateScore(key));
    return sum;
}

std::vector<DateScore> DBManager::QueryUploadErrorDateScore() {
    const std::string today = TimeUtil::GetDate();
    const auto rows =
        m_DateScores->Query("SELECT Key, Socre, State FROM t_dateaddscore WHERE State = ?", {DateScore::kUnconfirmed});
    std::map<std::string, DateScore> found;
    for (const SqlRow& row : rows) found[row.Text(0)] = {row.Text(0), row.Int(1), row.Int(2)};
    // Held records replace the rows read from the file, whatever their state. The state is
    // therefore tested again below: a day that is unconfirmed in the file but confirmed in the map
    // is left out.
    for (const auto& [key, record] : m_HeldScores) found[key] = record;
    std::vector<DateScore> days;
    for (const auto& [key, record] : found) {
        if (record.State == DateScore::kUnconfirmed && TimeUtil::DateDiff(key, today) < kStaleDays) {
            days.push_back(record);
        }
    }
    return days;
}

void DBManager::SetDateScoreState(const std::vector<DateScore>& records, int state) {
    bool held = false;
    for (const DateScore& record : records) {
        // The score has to match as well as the day. If 30 points were sent and the day has since
        // reached 45, the held record stays unconfirmed and is found for the next upload.
        if (auto found = m_HeldScores.find(record.Key);
            found != m_HeldScores.end() && found->second.Socre == record.Socre) {
            found->second.State = state;
            held = true;
        }
    }
    if (held) Hold();
    // The file is updated too, since some of the records may have left the map already. The
    // condition on the score does the same there, and a day without a row is passed over.
    m_DateScores->Use([&](Sqlite& database) {
        database.Transaction([&] {
            for (const DateScore& record : records) {
                database.Execute("UPDATE t_dateaddscore SET State = ? WHERE Key = ? AND Socre = ?",
                                 {state, record.Key, record.Socre});
            }
        });
    });
}

void DBManager::DeleDataSocre(const std::string& key) {
    // The held record goes first. If it stayed, WriteHeld would put the day back after the row was
    // deleted.
    if (m_HeldScores.erase(key) > 0) Hold();
    m_DateScores->Query("DELETE FROM t_dateaddscore WHERE Key = ?", {key});
}

void DBManager::ClearDateSore() {
    if (!std::exchange(m_HeldScores, {}).empty()) Hold();
    m_DateScores->Query("DELETE FROM t_dateaddscore");
}

// The state is also set in the caller's own record, which is passed by reference.
void DBManager::SaveDailyDate(DailyData& record, int state) {
    record.State = state;
    m_HeldDays[record.Key] = record;
    Hold();
}

std::map<std::string, DailyData> DBManager::QueryDailyData(const std::vector<std::string>& keys) {
    constexpr auto kSelect = "SELECT Star, Rewarded, Over, State, IsFree FROM t_daily_data WHERE Key = ?";
    std::map<std::string, DailyData> days;
    for (const std::string& key : keys) {
        for (const SqlRow& row : m_DailyData->Query(kSelect, {key})) {
            days[key] = {key, row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
        }
        // A held day replaces its row, or is added when the file has none yet. A day found in
        // neither place is absent from the result.
        if (const auto held = m_HeldDays.find(key); held != m_HeldDays.end()) days[key] = held->second;
    }
    return days;
}

}  // namespace lumi
