#pragma once

#include <optional>

#include "engine/platform/DateTime.h"

namespace lumi {

/// The wall clock and the time zone of a run: the system's, unless they have been set.
class Clock {
public:
    Clock() = default;
    /// A manual clock, which moves only through `SetUtc` and `Advance`.
    explicit Clock(DateTime utc, TimeSpan zone = {}) : m_Manual(utc), m_Zone(zone) {}

    DateTime Utc() const;
    DateTime ToLocal(DateTime utc) const;

    /// Makes the clock a manual one.
    void SetUtc(DateTime utc) { m_Manual = utc; }
    /// How far local time is ahead of UTC.
    void SetZone(TimeSpan zone) { m_Zone = zone; }
    /// Does nothing to the system's clock.
    void Advance(double seconds);

private:
    std::optional<DateTime> m_Manual;
    std::optional<TimeSpan> m_Zone;
};

/// By the run's clock.
DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocalTime(DateTime utc);

}  // namespace lumi
