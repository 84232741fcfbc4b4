#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// Says which day is today for the daily puzzle (by UTC), how a day is written as the key of its record ("yyyyMMdd")
/// and read back, and whether a monthly star gift has been claimed. It keeps nothing itself: today comes from the
/// clock on every call, and the gift flags live in the preferences.
class DailyDataMoudle : public Singleton<DailyDataMoudle> {
public:
    /// Today's UTC date at 00:00.
    DateTime GetCurrentTime() const;
    static std::string GetDateKey(DateTime dateTime);
    /// The day of a key at 00:00; nothing for a text that is no day key, as a damaged record may hold.
    static std::optional<DateTime> FormatDateTime(std::string_view key);

    /// Gift levels: 1 for 30 stars of the month, 2 for 60, 3 for all of them. A flag is only ever set.
    void SetMonthReward(DateTime dateTime, int level);
    bool GetMonthReward(DateTime dateTime, int level) const;
    /// "2024_3&2" for the second gift of March 2024.
    static std::string MonthRewardKey(DateTime dateTime, int level);
};

}  // namespace lumi
