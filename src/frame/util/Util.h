#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"

namespace lumi::Util {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view source);

bool NetAvailable();

/// "999", "1k", "1.9k", "2.5m": cut to one decimal, never rounded up.
std::string GetNumKMStr(int number);

/// "JAN" for "1" to "DEC" for "12"; empty for any other text.
std::string getMonthString(std::string_view month);

/// Whole days from that date to today's UTC date. A text that is no date counts as long ago.
int GetDifferenceDay(std::string_view dateString);
/// Whole days of the first minus the second, cut toward zero.
int GetDifferenceDay(DateTime first, DateTime second);

std::span<const std::string_view> AllBoyName();
std::span<const std::string_view> AllGirlName();
/// A first name for a new player.
std::string GetDifferentEnemyName(bool isBoy);

/// Swaps each item, from the last to the first, with one drawn from the whole list.
template <class T>
void Reshuffle(std::vector<T>& list, Random& random = Rng()) {
    const int count = static_cast<int>(list.size());
    for (int i = count - 1; i >= 0; --i) std::swap(list[random.Range(0, count)], list[i]);
}

}  // namespace lumi::Util
