#pragma once

#include "common/Random.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lumi::content {

inline constexpr int kMaxBoardSide = 10;

/// Where one answer stands. Rows count from the top.
struct Placement {
    std::string word;
    bool isAcross;
    int row;
    int column;

    int RowOf(int letter) const { return isAcross ? row : row + letter; }
    int ColumnOf(int letter) const { return isAcross ? column + letter : column; }
    int Length() const { return static_cast<int>(word.size()); }
};

/// A finished board, with its top left corner at row 0 and column 0.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;

    /// How many letters of one of the placements belong to another answer too.
    int CrossingsOf(const Placement& placement) const;
};

/// A crossword in the making. It grows from its first word, and each further word crosses an earlier one.
class Board {
public:
    explicit Board(const std::string& firstWord);

    /// Puts the word where it crosses most and spreads the board least. False when it fits nowhere.
    bool Add(const std::string& word, Random& random);

    /// Turned so that it is no taller than wide, like the screen's board area.
    Layout Finish() const;

private:
    /// Leaves room for a board of full size on every side of the first word.
    static constexpr int kSide = 3 * kMaxBoardSide + 2;

    struct Cell {
        char letter = 0;
        bool inAcross = false;
        bool inDown = false;
    };

    struct Bounds {
        int top = kSide;
        int left = kSide;
        int bottom = 0;
        int right = 0;

        int Width() const { return right - left + 1; }
        int Height() const { return bottom - top + 1; }
        Bounds With(const Placement& placement) const;
    };

    /// The number of letters it would share, or none when it would touch or overwrite another word.
    std::optional<int> CrossingsIfPlaced(const Placement& placement) const;
    void Place(const Placement& placement);

    std::array<std::array<Cell, kSide>, kSide> m_Cells{};
    std::vector<Placement> m_Placements;
    Bounds m_Bounds;
};

/// Lower is better: what a board of this size costs in empty space and in the size of its cells on screen.
double Sprawl(int width, int height);

}  // namespace lumi::content
