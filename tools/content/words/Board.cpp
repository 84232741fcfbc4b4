/*
 * Grows a crossword on a fixed grid much larger than the finished board. The constructor lays the
 * first word near the middle, each Add scores the ways to cross the words already laid and keeps
 * the best, and Finish moves the result to row 0 and column 0. Cells, placements and bounds
 * describe the same words, so they change together in Place.
 */
#include "words/Board.h"

#include <algorithm>
#include <limits>

namespace lumi::content {
namespace {

/// In cells of `Sprawl`.
constexpr double kCrossingWorth = 14;
constexpr double kPlacementLuck = 10;

}  // namespace

// A square costs its own area, a longer shape more than that: 8 by 8 costs 64, 10 by 6 costs (60 +
// 100) / 2 = 80.
double Sprawl(int width, int height) {
    const int longerSide = std::max(width, height);
    return (width * height + longerSide * longerSide) / 2.0;
}

int Layout::CrossingsOf(const Placement& placement) const {
    return static_cast<int>(std::ranges::count_if(placements, [&](const Placement& other) {
        const auto& across = placement.isAcross ? placement : other;
        const auto& down = placement.isAcross ? other : placement;
        return other.isAcross != placement.isAcross && down.column >= across.column &&
               down.column < across.column + across.Length() && across.row >= down.row &&
               across.row < down.row + down.Length();
    }));
}

// Fresh bounds have top and left at kSide and bottom and right at 0, so the first word replaces
// all four.
Board::Bounds Board::Bounds::With(const Placement& placement) const {
    const int last = placement.Length() - 1;
    return {std::min(top, placement.row), std::min(left, placement.column), std::max(bottom, placement.RowOf(last)),
            std::max(right, placement.ColumnOf(last))};
}

Board::Board(const std::string& firstWord) {
    Place({firstWord, true, kSide / 2, (kSide - static_cast<int>(firstWord.size())) / 2});
}

bool Board::Add(const std::string& word, Random& random) {
    std::optional<Placement> best;
    double bestScore = std::numeric_limits<double>::lowest();
    const auto consider = [&](const Placement& placement) {
        const auto bounds = m_Bounds.With(placement);
        // Must come before any cell is read: the bounds include the first word, so a board side of
        // at most 10 keeps the placement, and the cell beyond each end, inside the 32 by 32 grid.
        if (std::max(bounds.Width(), bounds.Height()) > kMaxBoardSide) {
            return;
        }
        if (const auto crossings = CrossingsIfPlaced(placement)) {
            const double luck = random.Real(0, kPlacementLuck);
            const double score = *crossings * kCrossingWorth - Sprawl(bounds.Width(), bounds.Height()) + luck;
            if (score > bestScore) {
                bestScore = score;
                best = placement;
            }
        }
    };

    for (const auto& placed : m_Placements) {
        for (int letter = 0; letter < placed.Length(); ++letter) {
            const char shared = placed.word[letter];
            for (auto at = word.find(shared); at != std::string::npos; at = word.find(shared, at + 1)) {
                const Placement fromCrossing{word, !placed.isAcross, placed.RowOf(letter), placed.ColumnOf(letter)};
                // Steps back from the crossing: with the shared letter at index 2 and the crossing
                // at row 16, a word going down starts at row 14.
                const int start = -static_cast<int>(at);
                consider({word, fromCrossing.isAcross, fromCrossing.RowOf(start), fromCrossing.ColumnOf(start)});
            }
        }
    }
    if (best) {
        // Waits until the loops are over, as push_back could move the placements they walk
        // through.
        Place(*best);
    }
    return best.has_value();
}

std::optional<int> Board::CrossingsIfPlaced(const Placement& placement) const {
    const auto cellAt = [&](int letter, int aside = 0) {
        return m_Cells[placement.RowOf(letter) + (placement.isAcross ? aside : 0)]
                      [placement.ColumnOf(letter) + (placement.isAcross ? 0 : aside)];
    };
    // A letter just before or after the word would join it into a longer one.
    if (cellAt(-1).letter != 0 || cellAt(placement.Length()).letter != 0) {
        return std::nullopt;
    }
    int crossings = 0;
    for (int letter = 0; letter < placement.Length(); ++letter) {
        const Cell cell = cellAt(letter);
        // A matching letter already used in the same direction means two words overlap, and is
        // rejected below. Neighbours are checked only for new cells, since at a crossing they
        // belong to the word crossed.
        if (cell.letter == placement.word[letter] && !(placement.isAcross ? cell.inAcross : cell.inDown)) {
            ++crossings;
        } else if (cell.letter != 0 || cellAt(letter, -1).letter != 0 || cellAt(letter, 1).letter != 0) {
            return std::nullopt;
        }
    }
    return crossings;
}

void Board::Place(const Placement& placement) {
    for (int letter = 0; letter < placement.Length(); ++letter) {
        Cell& cell = m_Cells[placement.RowOf(letter)][placement.ColumnOf(letter)];
        cell.letter = placement.word[letter];
        (placement.isAcross ? cell.inAcross : cell.inDown) = true;
    }
    m_Bounds = m_Bounds.With(placement);
    m_Placements.push_back(placement);
}

Layout Board::Finish() const {
    const bool turn = m_Bounds.Height() > m_Bounds.Width();
    const int longerSide = std::max(m_Bounds.Width(), m_Bounds.Height());
    Layout layout{longerSide, std::min(m_Bounds.Width(), m_Bounds.Height()), m_Placements};
    for (auto& placement : layout.placements) {
        placement.row -= m_Bounds.top;
        placement.column -= m_Bounds.left;
        // Swapping the axes turns a word going down from row 2, column 5 into one running across
        // from row 5, column 2.
        if (turn) {
            std::swap(placement.row, placement.column);
            placement.isAcross = !placement.isAcross;
        }
    }
    return layout;
}

}  // namespace lumi::content
