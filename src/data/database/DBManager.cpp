#include "data/database/DBManager.h"

#include <set>

#include "data/database/RecordFile.h"
#include "data/player/Counters.h"
#include "frame/time/TimeUtil.h"

namespace lumi {
namespace {

constexpr auto kDateScoreSchema =
    "CREATE TABLE IF NOT EXISTS t_dateaddscore (Key TEXT PRIMARY KEY, Socre INTEGER, State INTEGER) WITHOUT ROWID";
constexpr auto kDailyDataSchema =
    "CREATE TABLE IF NOT EXISTS t_daily_data (Key TEXT PRIMARY KEY, Star INTEGER, Rewarded INTEGER, Over INTEGER, "
    "State INTEGER, IsFree INTEGER) WITHOUT ROWID";

/// Points that are this old are no longer sent to the server.
constexpr int kStaleDays = 32;

}  // namespace

DBManager::DBManager()
    : m_DateScores(std::make_unique<RecordFile>("db17.db", kDateScoreSchema)),
      m_DailyData(std::make_unique<RecordFile>("db18.db", kDailyDataSchema)) {}

DBManager::~DBManager() = default;

void DBManager::CloseAllDB() {
    m_DateScores->Close();
    m_DailyData->Close();
}

void DBManager::SetDateScore(const std::string& key, int score, int state) {
    m_DateScores->Query("REPLACE INTO t_dateaddscore VALUES (?, ?, ?)", {key, score, state});
}

int DBManager::QueryDateScore(const std::string& key) {
    const auto rows = m_DateScores->Query("SELECT Socre FROM t_dateaddscore WHERE Key = ?", {key});
    return rows.empty() ? 0 : rows.front().Int(0);
}

int DBManager::QueryDateScore(const std::vector<std::string>& keys) {
    int sum = 0;
    for (const std::string& key : std::set(keys.begin(), keys.end())) sum = SaturatingAdd(sum, QueryDateScore(key));
    return sum;
}

std::vector<DateScore> DBManager::QueryUploadErrorDateScore() {
    const std::string today = TimeUtil::GetDate();
    const auto rows =
        m_DateScores->Query("SELECT Key, Socre, State FROM t_dateaddscore WHERE State = ?", {DateScore::kUnconfirmed});
    std::vector<DateScore> days;
    for (const SqlRow& row : rows) {
        if (TimeUtil::DateDiff(row.Text(0), today) < kStaleDays) days.push_back({row.Text(0), row.Int(1), row.Int(2)});
    }
    return days;
}

void DBManager::SetDateScoreState(const std::vector<DateScore>& records, int state) {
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
    m_DateScores->Query("DELETE FROM t_dateaddscore WHERE Key = ?", {key});
}

void DBManager::ClearDateSore() {
    m_DateScores->Query("DELETE FROM t_dateaddscore");
}

void DBManager::SaveDailyDate(DailyData& record, int state) {
    record.State = state;
    m_DailyData->Query("REPLACE INTO t_daily_data VALUES (?, ?, ?, ?, ?, ?)",
                       {record.Key, record.Star, record.Rewarded, record.Over, record.State, record.IsFree});
}

std::map<std::string, DailyData> DBManager::QueryDailyData(const std::vector<std::string>& keys) {
    constexpr auto kSelect = "SELECT Star, Rewarded, Over, State, IsFree FROM t_daily_data WHERE Key = ?";
    std::map<std::string, DailyData> days;
    for (const std::string& key : keys) {
        for (const SqlRow& row : m_DailyData->Query(kSelect, {key})) {
            days[key] = {key, row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
        }
    }
    return days;
}

}  // namespace lumi
