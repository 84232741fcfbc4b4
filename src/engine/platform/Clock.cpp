/*
 * Answers what time it is from the value set on the run's clock, or else from the system. The time
 * zone is set separately, so a manual clock can still use the system's zone.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Run.h"

namespace lumi {

DateTime Clock::Utc() const {
    if (m_Manual) return *m_Manual;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

DateTime Clock::ToLocal(DateTime utc) const {
    if (m_Zone) return utc + *m_Zone;
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // The offset is the one in force at that moment, summer time included. If the conversion
    // fails, the time stays in UTC.
    return localtime_r(&seconds, &local) ? utc.AddSeconds(static_cast<double>(local.tm_gmtoff)) : utc;
}

void Clock::Advance(double seconds) {
    if (m_Manual) m_Manual = m_Manual->AddSeconds(seconds);
}

DateTime UtcNow() {
    return Run::Get<Clock>().Utc();
}

DateTime LocalNow() {
    return ToLocalTime(UtcNow());
}

DateTime ToLocalTime(DateTime utc) {
    return Run::Get<Clock>().ToLocal(utc);
}

}  // namespace lumi
