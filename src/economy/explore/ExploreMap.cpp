/*
 * Does the arithmetic of the Explore screen: where the list starts, how tall a scenery's levels
 * are and where the letters stand.
 */
#include "economy/explore/ExploreMap.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/levels/DataModule.h"
#include "engine/core/Strings.h"

namespace lumi::ExploreMap {
namespace {

// Rounds up, for values from zero on: 11 by 5 gives 3.
int CeilDiv(int value, int by) {
    return (value + by - 1) / by;
}

}  // namespace

int UnlockedSceneryId(const DataModule& data, std::string_view currentLevel) {
    // Text that is not a number passes the limit check as 1, but is looked up unchanged.
    const int number = ParseInt(currentLevel).value_or(1);
    const std::string level = number > kLastStoredLevel ? std::to_string(kLastStoredLevel) : std::string(currentLevel);
    const GameScenery* scenery = data.GetScenery(level);
    return scenery ? ParseInt(scenery->sceneryId).value_or(0) : 0;
}

int RowCount(int sceneries) {
    return CeilDiv(sceneries, kSceneriesPerRow);
}

int StartRow(int rows, int unlockedSceneryId) {
    const int currentRow = CeilDiv(unlockedSceneryId, kSceneriesPerRow);
    // currentRow counts from 1, the result from 0. With 20 rows, scenery 42 is in row 9 and gives
    // 8; scenery 93 is in row 19 and gives 16.
    const int start = rows - currentRow < 3 ? rows - 4 : currentRow - 1;
    // Two rows with the first one current would give -2, which becomes 0.
    return std::clamp(start, 0, std::max(rows - 1, 0));
}

std::string RowTitle(int firstLevel, int lastLevel, int sceneries) {
    return sceneries == 1 ? fmt::format("Levels {}+", firstLevel) : fmt::format("Levels {}-{}", firstLevel, lastLevel);
}

float GroupHeight(int levels) {
    return static_cast<float>(CeilDiv(levels, kLevelsPerLine)) * kLineHeight;
}

Vector2 LetterPosition(int k, int n) {
    // Letter 1 of 4 is at 180 degrees, so at (-58, 0). n must not be 0.
    const float angle = glm::radians(90.0f + static_cast<float>(k) * 360.0f / static_cast<float>(n));
    return kLetterRadius * Vector2(std::cos(angle), std::sin(angle));
}

}  // namespace lumi::ExploreMap
