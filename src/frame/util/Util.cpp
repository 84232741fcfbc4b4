/*
 * Gathers small helpers for texts, dates and random names that keep no state of their own. The two
 * day counts work as a pair: the text version parses its date, drops the time of day on both sides
 * and leaves the subtraction to the other.
 */
#include "frame/util/Util.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Md5.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

namespace lumi::Util {

std::string md5(std::string_view source) {
    return Md5(source);
}

bool NetAvailable() {
    return ThisDevice().reachable;
}

std::string GetNumKMStr(int number) {
    constexpr int kThousand = 1000, kMillion = 1'000'000;
    if (number < kThousand) return std::to_string(number);
    const bool millions = number >= kMillion;
    // The cast cuts the digits after the tenth: 1999 gives 19.99, then 19, and so "1.9k", and
    // 999999 stays "999.9k". Negative numbers have already been returned as plain digits.
    const auto tenths = static_cast<int>(static_cast<float>(number) / (millions ? kMillion : kThousand) * 10);
    return fmt::format("{}{}", static_cast<float>(tenths) / 10, millions ? 'm' : 'k');
}

std::string getMonthString(std::string_view month) {
    constexpr std::array kNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is on text, so "01" finds no month.
        if (month == std::to_string(i + 1)) return kNames[i];
    }
    return {};
}

int GetDifferenceDay(std::string_view dateString) {
    // A date still to come gives a negative count.
    return GetDifferenceDay(UtcNow().Date(), DateTime::Parse(dateString).value_or(DateTime::UnixEpoch()).Date());
}

int GetDifferenceDay(DateTime first, DateTime second) {
    return (first - second).Days();
}

std::string GetDifferentEnemyName(bool isBoy) {
    return std::string(Rng().Pick(isBoy ? AllBoyName() : AllGirlName()));
}

}  // namespace lumi::Util
