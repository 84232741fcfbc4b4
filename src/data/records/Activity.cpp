/*
 * Tells whether an event is open on a UTC weekday, from a bit mask of days.
 */
#include "data/records/Activity.h"

#include "engine/platform/Clock.h"

namespace lumi {

bool ActivityInfo::CheckTodayIsOpen() const {
    return CheckDayOfWeekIsOpen(UtcNow().DayOfWeek());
}

bool ActivityInfo::CheckDayOfWeekIsOpen(int dayOfWeek) const {
    // A mask of 65 has bits 0 and 6 set: open on Sunday and Saturday. The range test comes first
    // because shifting by a negative count is undefined.
    return dayOfWeek >= 0 && dayOfWeek <= 6 && (m_OpeningTime >> dayOfWeek & 1);
}

}  // namespace lumi
