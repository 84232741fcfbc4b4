#pragma once

#include <vector>

#include "engine/platform/DateTime.h"

namespace lumi {

/// The 42 dates of a month's grid, six rows of Sunday to Saturday. The first row always holds 1 to 7 days of the
/// month before (7 when the 1st is a Sunday), and what follows the month's last day belongs to the next.
class CalendarData {
public:
    static constexpr int kCells = 42;

    std::vector<DateTime> Days(DateTime month) const;
};

}  // namespace lumi
