#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/singleton/Singleton.h"

namespace lumi {

class RecordFile;

/// The points of one day.
struct DateScore {
    static constexpr int kConfirmed = 0;
    static constexpr int kUnconfirmed = 1;

    /// The UTC date, "yyyy-MM-dd".
    std::string Key;
    int Socre = 0;
    /// Whether the server has these points.
    int State = kConfirmed;

    bool operator==(const DateScore&) const = default;
};

/// One day of the daily puzzle.
struct DailyData {
    /// "yyyyMMdd".
    std::string Key;
    int Star = 0;
    int Rewarded = 0;
    /// 1 once the puzzle has been finished.
    int Over = 0;
    /// 0 when nothing waits to be uploaded.
    int State = 0;
    /// 1 once the day has been unlocked for play.
    int IsFree = 0;

    bool operator==(const DailyData&) const = default;
};

/// The player's two tables of records, each in a file of its own that opens on first use. An operation that fails
/// does nothing and gives zero or an empty result.
///
/// A record is written in the frame's preferences first and reaches its file once they are on the disk, so that the
/// file is never ahead of the level or the task that the same frame counted: a game killed in between writes it at
/// the next start. Until then the reads find it where it waits.
class DBManager : public Singleton<DBManager> {
public:
    DBManager();
    ~DBManager() override;

    void CloseAllDB();

    void SetDateScore(const std::string& key, int score, int state);
    int QueryDateScore(const std::string& key);
    /// The sum over those days.
    int QueryDateScore(const std::vector<std::string>& keys);
    /// The days of the last month that the server has not confirmed.
    std::vector<DateScore> QueryUploadErrorDateScore();
    /// All or none. A day that has gained points since its record was read keeps them, and its state.
    void SetDateScoreState(const std::vector<DateScore>& records, int state);
    void DeleDataSocre(const std::string& key);
    void ClearDateSore();

    void SaveDailyDate(DailyData& record, int state);
    /// Those of the days that have a record.
    std::map<std::string, DailyData> QueryDailyData(const std::vector<std::string>& keys);

private:
    /// Stores what waits, and has it written once the preferences hold it.
    void Hold();
    void WriteHeld();

    std::unique_ptr<RecordFile> m_DateScores;
    std::unique_ptr<RecordFile> m_DailyData;
    std::map<std::string, DateScore> m_HeldScores;
    std::map<std::string, DailyData> m_HeldDays;
    bool m_IsWriteQueued = false;
};

}  // namespace lumi
