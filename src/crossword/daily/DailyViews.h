#pragma once

#include <string>

#include "engine/scene/Placed.h"

// The templates of the daily puzzle.

namespace lumi {

class Calendar;
class DailyGamePanel;

/// The height of the calendar's card: its head, then six weeks of days.
inline constexpr float kCalendarHeight = 966;

/// The month calendar on its cream card, 1000 wide and `kCalendarHeight` high.
Placed<Calendar> MakeCalendar(const NodeRef& parent, std::string name);
void BuildDayItem(Node& root);
/// The calendar screen; it fills its parent.
Placed<DailyGamePanel> MakeDailyGamePanel(const NodeRef& parent, std::string name);

void BuildDailyButterfly(Node& root);
void BuildDailyRewardBox(Node& root);
void BuildDailyRewardBoxPanel(Node& root);
void BuildDailyFullStarAwardPanel(Node& root);
void BuildDailyScene(Node& root);

}  // namespace lumi
