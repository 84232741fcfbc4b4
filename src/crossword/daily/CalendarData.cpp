/*
 * Counts the dates of a month's grid from the day that its first cell holds.
 */
#include "crossword/daily/CalendarData.h"

namespace lumi {

std::vector<DateTime> CalendarData::Days(DateTime month) const {
    const DateTime first(month.Year(), month.Month(), 1);
    // With the 1st on a Wednesday, lead is 3: cells 0 to 2 show the month before and cell 3 the
    // 1st.
    const int lead = first.DayOfWeek() == 0 ? 7 : first.DayOfWeek();
    std::vector<DateTime> days;
    days.reserve(kCells);
    for (int i = 0; i < kCells; ++i) days.push_back(first.AddDays(i - lead));
    return days;
}

}  // namespace lumi
