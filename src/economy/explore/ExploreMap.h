#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace lumi {

class DataModule;

/// How the sceneries of the main levels are laid out for browsing: five to a row, with the levels of the chosen one
/// four to a line beneath it.
namespace ExploreMap {

inline constexpr int kSceneriesPerRow = 5;
inline constexpr int kLevelsPerLine = 4;
inline constexpr float kLineHeight = 190;
inline constexpr float kLetterRadius = 58;
/// Past the stored levels the game plays them again, so those count as the last one.
inline constexpr int kLastStoredLevel = 6361;

/// The highest unlocked scenery for the player's current level; 0 when the level is not in the data.
int UnlockedSceneryId(const DataModule& data, std::string_view currentLevel);
int RowCount(int sceneries);
/// The first row shown: the row of the unlocked scenery, or the last four rows when that is one of the last three.
int StartRow(int rows, int unlockedSceneryId);
/// Of a row whose first scenery begins at `firstLevel`; `sceneries` of them are in the data.
std::string RowTitle(int firstLevel, int lastLevel, int sceneries);
/// The height of the levels of a scenery.
float GroupHeight(int levels);
/// Letter k of n, on a circle from the top, counter-clockwise.
Vector2 LetterPosition(int k, int n);

}  // namespace ExploreMap
}  // namespace lumi
