#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/grid/IntVector2.h"

namespace lumi {

class Random;

/// What the hint props see of one board word.
struct BoardWordState {
    std::string answer;
    /// The grid position of each letter.
    std::vector<IntVector2> cells;
    /// The revealed positions, in the order revealed.
    std::vector<int> hintList;

    bool IsRevealed(int index) const;
    bool IsComplete() const { return hintList.size() >= cells.size(); }
};

/// A letter of a board word.
struct CellChoice {
    /// The word's place in the list.
    int word = 0;
    int index = 0;
    bool operator==(const CellChoice&) const = default;
};

/// Chooses the letters that the hint props reveal, on a copy of the board that it keeps up to date as it reveals.
class HintPicker {
public:
    /// The words in placement order, and the positions that two answers share, in the order found.
    HintPicker(std::vector<BoardWordState> words, std::vector<IntVector2> crossings);

    /// A random unrevealed crossing, as a letter of the word placed first there.
    std::optional<CellChoice> GetUnShowOverlapNoCoverCell(Random& random) const;
    /// A letter of a word with nothing revealed: the shortest such word when `isSort`, else a random one.
    std::optional<CellChoice> GetRandomLineWordNoHintCell(bool isSort, Random& random) const;
    /// A random unrevealed letter of a random incomplete word.
    std::optional<CellChoice> GetNoShowLineWordCell(Random& random) const;

    /// The hint: a crossing, else the shortest word without letters, else any letter.
    std::optional<CellChoice> PickHint(Random& random) const;
    /// The free letter of the daily puzzle.
    std::optional<CellChoice> PickFreeLetter(Random& random) const { return GetRandomLineWordNoHintCell(true, random); }
    /// Up to five letters, each chosen after the one before is revealed.
    std::vector<CellChoice> PickRocket(Random& random);

    /// Marks a letter revealed, in its word and in the word that crosses it there.
    void Reveal(CellChoice choice);
    bool HasIncompleteWord() const;
    const std::vector<BoardWordState>& Words() const { return m_Words; }

private:
    std::optional<CellChoice> FirstCellAt(IntVector2 position) const;

    std::vector<BoardWordState> m_Words;
    std::vector<IntVector2> m_Crossings;
};

}  // namespace lumi
