#pragma once

#include "common/Maker.h"
#include "words/Board.h"
#include "words/Vocabulary.h"

#include <string>
#include <vector>

namespace lumi::content {

struct Level {
    std::string wheel;
    Layout layout;
    std::string coinAnswer;  ///< Its cells carry coins; empty for none.
};

struct Levels {
    std::vector<Level> main;
    std::vector<Level> daily;
};

/// Makes every crossword, starting with the hand-picked ones in words/opening_levels.txt below `assets`.
Levels MakeLevels(const Vocabulary& vocabulary, const Lexicon& lexicon, const std::filesystem::path& assets);

/// Fails, naming the level, when one breaks a rule. It trusts nothing that the making is meant to guarantee.
void CheckLevels(const Levels& levels, const Vocabulary& vocabulary);

/// Deals the main levels out to the sceneries of sceneries.txt, and writes the main and the daily level file.
void WriteLevels(const Levels& levels, const Folders& folders);

}  // namespace lumi::content
