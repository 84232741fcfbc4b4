#pragma once

#include <string>
#include <vector>

namespace lumi {

/// A level of the swipe or the line mode: a theme and its words, which the mode lays out itself.
struct ThemeLevel {
    int level = 0;
    std::string themeString;
    /// Joined by "|".
    std::string answers;

    /// The words in upper case, each once.
    std::vector<std::string> GetAnswerList() const;
};

namespace SwipeGame {

using GamePuzzleLevel = ThemeLevel;

struct GamePuzzleLevelList {
    std::vector<GamePuzzleLevel> LevelList;
};

}  // namespace SwipeGame

namespace LineGame {

using PuzzleLevel = ThemeLevel;

struct LevelList {
    std::vector<PuzzleLevel> PuzzleLevelList;
};

}  // namespace LineGame

}  // namespace lumi
