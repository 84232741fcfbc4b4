#pragma once

#include <string>

#include "engine/motion/Routine.h"
#include "engine/platform/DateTime.h"

namespace lumi {

class Text;

/// "2 DAY 05:07:09", or "05:07:09" within the last day.
std::string DayCountdownText(TimeSpan left);

/// Shows the time left until a UTC time, once a second. When none is left it ends, and the text stays as it was.
Routine DayCountdown(Ref<Text> text, DateTime end);

}  // namespace lumi
