#pragma once

#include "common/Lexicon.h"
#include "events/Themes.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumi::content {

/// The word-search levels as their one-line texts, "level#theme#mode#answers#grid", numbered from 1.
std::vector<std::string> MakeSearchLevels(const std::vector<Theme>& themes, const Lexicon& lexicon);

/// The swipe and line modes lay out their own boards, so a level is just its words.
inline constexpr int kFirstSwipeLevel = 1;
std::vector<Theme> MakeSwipeLevels(const std::vector<Theme>& themes, const Lexicon& lexicon);

inline constexpr int kFirstLineLevel = 0;
std::vector<Theme> MakeLineLevels(const std::vector<Theme>& themes, const Lexicon& lexicon);

/// Fails, naming the level, when two levels have the same words or two neighbours the same theme. The last level's
/// neighbour is the first, since every mode starts over.
void CheckVariety(std::string_view mode, const std::vector<Theme>& levels, int firstNumber);

}  // namespace lumi::content
