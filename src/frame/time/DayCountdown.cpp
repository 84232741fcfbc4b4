#include "frame/time/DayCountdown.h"

#include <fmt/format.h>

#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"

namespace lumi {

std::string DayCountdownText(TimeSpan left) {
    const std::string days = left.Days() > 0 ? fmt::format("{} DAY ", left.Days()) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, left.Hours(), left.Minutes(), left.Seconds());
}

Routine DayCountdown(Ref<Text> text, DateTime end) {
    while (UtcNow() < end) {
        text->SetText(DayCountdownText(end - UtcNow()));
        co_await Seconds(1);
    }
}

}  // namespace lumi
