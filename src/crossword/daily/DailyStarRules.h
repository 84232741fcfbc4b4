#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/grid/IntVector2.h"

namespace lumi {

class Random;

/// The butterfly's rules over a picture of the board: which word and letter carry the next star, and when a star is
/// earned. The board hands them its words as they stand; they change nothing on it.
namespace DailyStarRules {

/// One answer on the board, in placement order: its cells and which of them are revealed.
struct BoardWord {
    std::string answer;
    std::vector<IntVector2> cells;
    std::vector<bool> shown;

    bool IsComplete() const;
    bool HasShownLetter() const;
    bool Contains(IntVector2 cell) const;
    /// The first letter still hidden.
    std::optional<IntVector2> FirstHidden() const;
};

/// The word that carries the stars: the current one while it is open; else the shortest open word that already has
/// a letter, the first of equals; else any open word. Nothing when every word is complete.
const BoardWord* ChooseStarWord(const std::vector<BoardWord>& words, const std::string& current, Random& random);

/// Whether a word just completed earns the star of that cell: a crossing word through it counts too.
bool EarnsStar(const BoardWord& completed, IntVector2 starCell);

/// Whether revealing the star cell's letter sends the butterfly on within the star word, without a star: the star
/// word stays open, and so does the other word through that cell, if there is one.
bool MovesOn(const std::vector<BoardWord>& words, const std::string& starWord, IntVector2 starCell);

}  // namespace DailyStarRules

}  // namespace lumi
