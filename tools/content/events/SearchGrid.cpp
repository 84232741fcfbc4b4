/*
 * Lays words into a letter grid and fills the rest so that nothing unwanted can be read in it.
 * HideWords starts each attempt with an empty grid, lets Place put in the words one by one, and
 * then has Fill add random letters. Fill asks Blemishes what went wrong and redraws only filler
 * letters, never those of answers. When either step fails, the whole layout is dropped and the
 * next attempt goes on with the same random stream.
 */
#include "events/SearchGrid.h"

#include <algorithm>
#include <functional>

namespace lumi::content {
namespace {

constexpr char kEmpty = ' ';
constexpr int kLayoutAttempts = 200;
constexpr int kRefillRounds = 20;
constexpr double kCrossingChance = 0.6;
constexpr std::size_t kShortestBlemish = 3;
constexpr std::size_t kLongestRudeWord = 8;

/// Letters about as frequent as in English, so that the answers do not stand out from the fillers.
constexpr std::string_view kFillers =
    "AAAAAAABBCCCDDDDEEEEEEEEEEFFGGGHHHIIIIIIJKLLLLMMMNNNNNOOOOOOPPPQRRRRRRSSSSSTTTTTTUUUVWWXYYZ";

std::vector<Cell> CellsOf(const SearchGrid& grid) {
    std::vector<Cell> cells;
    for (int row = 0; row < std::ssize(grid.rows); ++row) {
        for (int column = 0; column < std::ssize(grid.rows[row]); ++column) cells.push_back({row, column});
    }
    return cells;
}

/// How many letters `word` would share with the answers so far, or nothing when it cannot lie along `run`. It may
/// cross an answer but not overlap one lengthwise, where the two drawn lines would merge.
std::optional<int> Crossings(const SearchGrid& grid, const std::string& word, const Run& run) {
    // The start comes from the grid and its rows are equally long, so a straight run whose last
    // cell is inside lies inside altogether.
    if (!grid.Contains(run.At(run.length - 1))) return std::nullopt;
    int crossings = 0;
    for (int index = 0; index < run.length; ++index) {
        const Cell cell = run.At(index);
        if (grid[cell] == kEmpty) continue;
        const auto overlaps = [&](const PlacedWord& other) {
            const Direction& a = run.direction;
            const Direction& b = other.run.direction;
            // The products are equal just when the directions are parallel, the same way or
            // opposite. E (0, 1) and W (0, -1) give 0 and 0, an overlap; E and SE (1, 1) give 0
            // and 1, a crossing.
            return a.rowStep * b.columnStep == a.columnStep * b.rowStep && other.run.Holds(cell);
        };
        if (grid[cell] != word[index] || std::ranges::any_of(grid.answers, overlaps)) return std::nullopt;
        ++crossings;
    }
    return crossings;
}

/// Draws the direction before the place: drawn together, the diagonals would lose to the roomier rows and columns.
bool Place(SearchGrid& grid, const std::string& word, std::vector<Direction> directions, Random& random) {
    random.Shuffle(directions);
    for (const auto& direction : directions) {
        std::vector<Run> fitting;
        std::vector<Run> crossing;
        for (const Cell start : CellsOf(grid)) {
            const Run run{start, direction, static_cast<int>(word.size())};
            const auto crossings = Crossings(grid, word, run);
            if (crossings) fitting.push_back(run);
            // An empty optional compares as not greater than 0, so runs that do not fit stay out
            // here too.
            if (crossings > 0) crossing.push_back(run);
        }
        if (fitting.empty()) continue;

        // The fitting runs include the crossing ones, so a crossing can also come up when the
        // chance fails.
        const Run run = random.Pick(!crossing.empty() && random.Chance(kCrossingChance) ? crossing : fitting);
        for (int index = 0; index < run.length; ++index) grid[run.At(index)] = word[index];
        grid.answers.push_back({word, run});
        return true;
    }
    return false;
}

/// Fills the empty cells, and draws again those in a blemish. Fails when the answers themselves spell one.
bool Fill(SearchGrid& grid, const Lexicon& lexicon, Random& random) {
    std::vector<Cell> fillers = CellsOf(grid);
    // The list must be made before filling, since afterwards a filler looks like any other letter.
    std::erase_if(fillers, [&grid](Cell cell) { return grid[cell] != kEmpty; });
    for (const Cell cell : fillers) grid[cell] = random.Pick(kFillers);

    for (int round = 0; round < kRefillRounds; ++round) {
        // A redrawn letter can spell something new, so the whole grid is searched again each
        // round.
        const auto blemishes = grid.Blemishes(lexicon);
        if (blemishes.empty()) return true;
        for (const Run& run : blemishes) {
            const auto filler = std::ranges::find_if(fillers, [&run](Cell cell) { return run.Holds(cell); });
            // A run without a filler consists of answer letters alone, which no redraw can change.
            if (filler == fillers.end()) return false;
            grid[*filler] = random.Pick(kFillers);
        }
    }
    // The last redraw has not been checked, so the grid counts as failed.
    return false;
}

/// Whether `letters` are a word to keep out, and no longer than it takes to be one.
bool IsRude(std::string_view letters, const Lexicon& lexicon) {
    // If ABC must be kept out, ABCD gives false, because it is still kept out without its D. The
    // caller's minimum of three letters keeps both shortened views from being empty.
    return !lexicon.MayBeAnswer(letters) && lexicon.MayBeAnswer(letters.substr(1)) &&
           lexicon.MayBeAnswer(letters.substr(0, letters.size() - 1));
}

}  // namespace

bool Run::Holds(Cell cell) const {
    for (int index = 0; index < length; ++index) {
        if (At(index) == cell) return true;
    }
    return false;
}

bool SearchGrid::Contains(Cell cell) const {
    // The row is tested first, since the column test indexes rows with it.
    return cell.row >= 0 && cell.row < std::ssize(rows) && cell.column >= 0 && cell.column < std::ssize(rows[cell.row]);
}

std::string SearchGrid::LettersFrom(Cell start, const Direction& direction) const {
    const Run ray{start, direction};
    std::string letters;
    for (int index = 0; Contains(ray.At(index)); ++index) letters += (*this)[ray.At(index)];
    return letters;
}

std::vector<Run> SearchGrid::Blemishes(const Lexicon& lexicon) const {
    std::vector<Run> blemishes;
    for (const Cell start : CellsOf(*this)) {
        // All eight directions are searched, even when the level's answers use fewer.
        for (const auto& direction : kDirections) {
            const std::string ray = LettersFrom(start, direction);
            for (std::size_t length = kShortestBlemish; length <= ray.size(); ++length) {
                const auto letters = std::string_view(ray).substr(0, length);
                const bool isAnswer = std::ranges::count(answers, letters, &PlacedWord::word) > 0;
                // The length limit applies only to words to keep out; second copies of longer
                // answers are still found.
                if (!isAnswer && !(length <= kLongestRudeWord && IsRude(letters, lexicon))) continue;

                const Run run{start, direction, static_cast<int>(length)};
                const auto covers = [&run](const PlacedWord& answer) {
                    // Both lines are straight, so an answer that holds both ends holds everything
                    // between. This also clears each answer at its own place.
                    return answer.run.Holds(run.start) && answer.run.Holds(run.At(run.length - 1));
                };
                if (std::ranges::none_of(answers, covers)) blemishes.push_back(run);
            }
        }
    }
    return blemishes;
}

std::optional<SearchGrid> HideWords(Words words, int rows, int columns, std::span<const Direction> directions,
                                    const Lexicon& lexicon, Random& random) {
    // Long words have the fewest places, so they go in while the grid is emptiest.
    std::ranges::stable_sort(words, std::greater{}, &std::string::size);
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        SearchGrid grid{std::vector(rows, std::string(columns, kEmpty)), {}};
        const auto place = [&](const std::string& word) {
            return Place(grid, word, {directions.begin(), directions.end()}, random);
        };
        // all_of stops at the first word without a place, and Fill runs only once every word is
        // in.
        if (std::ranges::all_of(words, place) && Fill(grid, lexicon, random)) return grid;
    }
    return std::nullopt;
}

}  // namespace lumi::content
