#pragma once

#include "common/Lexicon.h"
#include "common/Random.h"
#include "events/Themes.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumi::content {

struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

struct Direction {
    const char* name;
    int rowStep;
    int columnStep;
};

/// From the easiest to read to the hardest; early levels use only the first few.
inline constexpr std::array<Direction, 8> kDirections = {{
    {"E", 0, 1},
    {"S", 1, 0},
    {"SE", 1, 1},
    {"NE", -1, 1},
    {"W", 0, -1},
    {"N", -1, 0},
    {"SW", 1, -1},
    {"NW", -1, -1},
}};

/// A straight line of cells.
struct Run {
    Cell start;
    Direction direction;
    int length = 0;

    Cell At(int index) const {
        return {start.row + index * direction.rowStep, start.column + index * direction.columnStep};
    }
    bool Holds(Cell cell) const;
};

struct PlacedWord {
    std::string word;
    Run run;
};

/// A word search's letters and where its answers lie in them.
struct SearchGrid {
    std::vector<std::string> rows;
    std::vector<PlacedWord> answers;

    bool Contains(Cell cell) const;
    char& operator[](Cell cell) { return rows[cell.row][cell.column]; }
    char operator[](Cell cell) const { return rows[cell.row][cell.column]; }

    /// The letters from `start` to the edge.
    std::string LettersFrom(Cell start, const Direction& direction) const;

    /// The runs that must not be there: a second copy of an answer, or a word that is offensive or may never be an
    /// answer. What lies wholly inside an answer is not counted, or no level could hold GRASS.
    std::vector<Run> Blemishes(const Lexicon& lexicon) const;
};

/// Hides `words` in a grid without blemishes, or gives nothing when they will not go in.
std::optional<SearchGrid> HideWords(Words words, int rows, int columns, std::span<const Direction> directions,
                                    const Lexicon& lexicon, Random& random);

}  // namespace lumi::content
