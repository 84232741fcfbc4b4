/*
 * Tests finished levels against the rules of the game and calls Fail at the first one broken. For
 * each level CheckLevels builds a LevelCheck, which collects the placed words, compares them with
 * the vocabulary, and then draws the board to see what it really spells. Rules that span levels
 * are kept in CheckLevels itself: main and daily levels share one set of wheels, while the rest
 * between repeated answers is followed over the main levels only, in order of their numbers.
 */
#include "common/Text.h"
#include "words/Levels.h"
#include "words/Ramp.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace lumi::content {
namespace {

constexpr char kEmpty = ' ';
/// At least this share of a board's rectangle holds letters.
constexpr double kLeastFill = 0.3;

using Grid = std::vector<std::string>;

/// The rules that one level must keep.
class LevelCheck {
public:
    // Keeps a reference, so the level must outlive the check. The words go into a multiset,
    // because a plain set would hide an answer that is placed twice.
    LevelCheck(const Level& level, std::string name) : m_Level(level), m_Name(std::move(name)) {
        for (const auto& placement : level.layout.placements) {
            m_Words.insert(placement.word);
        }
    }

    const std::multiset<std::string>& Words() const { return m_Words; }

    // Code after a call relies on the rule it states, as CheckAnswers does when it reads `answer`,
    // so Fail must not return.
    void Expect(bool holds, std::string_view complaint, std::string_view word = "") const {
        if (!holds) {
            Fail("{} ({}): {} {}", m_Name, m_Level.wheel, complaint, word);
        }
    }

    void CheckAnswers(const Vocabulary& vocabulary, Familiarity rarest) const {
        const auto letters = SortedLetters(m_Level.wheel);
        for (const auto& word : m_Words) {
            const Answer* answer = vocabulary.Find(word);
            Expect(answer != nullptr && answer->familiarity <= rarest, "may not ask for", word);
            Expect(m_Words.count(word) == 1, "asks twice for", word);
            // Both sides must be sorted for `includes`, which also counts repeats: the wheel EST
            // spells SET but not TEST.
            Expect(std::ranges::includes(letters, SortedLetters(word)), "cannot spell", word);
            const auto isAsked = [this](const std::string& singular) { return m_Words.contains(singular); };
            // The added S catches CAT beside CATS from the side of CAT; `singulars` catches pairs
            // such as LEAF and LEAVES from the side of the plural.
            Expect(!isAsked(word + "S") && std::ranges::none_of(answer->singulars, isAsked), "has two forms of", word);
        }
        const auto usesWholeWheel = [&](const std::string& word) { return word.size() == letters.size(); };
        // Comparing lengths is enough, since the loop has shown that the wheel can spell each
        // word.
        Expect(std::ranges::any_of(m_Words, usesWholeWheel), "has no answer that uses the whole wheel");
        Expect(m_Words.size() >= 2 && m_Words.size() <= kMostAnswers, "has too few or too many answers");
        Expect(m_Level.coinAnswer.empty() || m_Words.contains(m_Level.coinAnswer), "has coins on no answer");
    }

    void CheckBoard() const {
        const auto& layout = m_Level.layout;
        Expect(layout.width <= kMaxBoardSide && layout.height <= kMaxBoardSide, "is too large");
        Grid grid = Draw();
        // Equality works both ways. Words that touch and form a chance run fail, and so does an
        // answer swallowed by a longer run, as when CAT is followed by an S and reads CATS.
        Expect(Runs(grid) == m_Words, "has a run of letters that is no answer");

        // Needs at least one placement, which CheckAnswers ensures by asking for a whole-wheel
        // answer; it must therefore run first. Whatever is left after erasing from that first cell
        // was not connected to it.
        const int filled = Erase(grid, layout.placements.front().row, layout.placements.front().column);
        Expect(grid == Grid(layout.height, std::string(layout.width, kEmpty)), "is not connected");
        // A board of 5 by 4 has 20 cells: 7 letters pass and 5 fail.
        Expect(filled >= kLeastFill * layout.width * layout.height, "is not compact");
    }

private:
    static bool IsInside(const Grid& grid, int row, int column) {
        return row >= 0 && row < std::ssize(grid) && column >= 0 && column < std::ssize(grid[row]);
    }

    Grid Draw() const {
        Grid grid(m_Level.layout.height, std::string(m_Level.layout.width, kEmpty));
        for (const auto& placement : m_Level.layout.placements) {
            for (int letter = 0; letter < placement.Length(); ++letter) {
                const int row = placement.RowOf(letter);
                const int column = placement.ColumnOf(letter);
                Expect(IsInside(grid, row, column), "has no room for", placement.word);
                char& cell = grid[row][column];
                // Two answers may share a cell only where they have the same letter.
                Expect(cell == kEmpty || cell == placement.word[letter], "has a clash in", placement.word);
                cell = placement.word[letter];
            }
        }
        return grid;
    }

    /// Every run of two or more letters, across and down.
    static std::multiset<std::string> Runs(const Grid& grid) {
        // The columns are added as further lines, so 3 rows of 5 cells give 8 lines. The loop
        // reads `grid`, not the growing `lines`, and needs at least one row.
        Grid lines = grid;
        for (std::size_t column = 0; column < grid.front().size(); ++column) {
            auto& line = lines.emplace_back();
            std::ranges::transform(grid, std::back_inserter(line), [column](const auto& row) { return row[column]; });
        }
        std::multiset<std::string> runs;
        // Split cuts a line at its empty cells. Single letters are dropped, because a letter of an
        // across word is often alone in its column.
        for (const auto& line : lines) {
            std::ranges::copy_if(Split(line), std::inserter(runs, runs.end()),
                                 [](auto& run) { return run.size() > 1; });
        }
        return runs;
    }

    /// Empties the cells that are connected to one, and counts them.
    static int Erase(Grid& grid, int row, int column) {
        // The cell is emptied as it is read, so no letter is counted twice and the recursion ends.
        // The bounds must be tested before the cell is touched.
        if (!IsInside(grid, row, column) || std::exchange(grid[row][column], kEmpty) == kEmpty) {
            return 0;
        }
        return 1 + Erase(grid, row - 1, column) + Erase(grid, row + 1, column) + Erase(grid, row, column - 1) +
               Erase(grid, row, column + 1);
    }

    const Level& m_Level;
    std::string m_Name;
    std::multiset<std::string> m_Words;
};

}  // namespace

void CheckLevels(const Levels& levels, const Vocabulary& vocabulary) {
    // Holds sorted letters, so that two wheels with the same letters in another order count as the
    // same.
    std::set<std::string> wheels;
    const auto checkAny = [&](const Level& level, std::string name, Familiarity rarest) {
        LevelCheck check(level, std::move(name));
        check.CheckAnswers(vocabulary, rarest);
        check.CheckBoard();
        check.Expect(wheels.insert(SortedLetters(level.wheel)).second, "has the letters of another level");
        return check;
    };

    std::map<std::string, int> lastAsked;
    for (int number = 1; number <= kMainLevels; ++number) {
        const Level& level = levels.main.at(number - 1);
        const auto rarest = number <= kLastEverydayLevel ? Familiarity::Everyday : Familiarity::Known;
        const auto check = checkAny(level, fmt::format("main level {}", number), rarest);
        // Applies to level 1 alone. The set drops repeated letters, so only different ones count.
        check.Expect(number > 1 || std::set(level.wheel.begin(), level.wheel.end()).size() == kShortestAnswer,
                     "must teach the swipe on three different letters");
        for (const auto& word : check.Words()) {
            // A word not seen before yields 0, which is far enough back for any level past
            // `kLastRepeatingLevel`. A word asked for in level 40 fails in level 50 and passes in
            // level 51. Early levels may repeat words but are still recorded.
            const int previous = std::exchange(lastAsked[word], number);
            check.Expect(number <= kLastRepeatingLevel || number - previous > kRestLevels, "too soon repeats", word);
        }
    }
    for (int day = 1; day <= kDailyLevels; ++day) {
        const auto check = checkAny(levels.daily.at(day - 1), fmt::format("daily level {}", day), Familiarity::Known);
        check.Expect(check.Words().size() >= kFewestDailyAnswers, "has too few answers for ten stars");
    }
}

}  // namespace lumi::content
