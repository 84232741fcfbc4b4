#include "common/Maker.h"
#include "events/Dealer.h"
#include "events/Levels.h"
#include "events/SearchGrid.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumi::content {
namespace {

constexpr int kLevels = 3000;
constexpr int kPlainLevels = 5;
constexpr int kCommonWordLevels = 60;
constexpr int kMostAnswerCellsPercent = 68;
constexpr std::size_t kCoinWords = 3;

enum class Mode { Plain, HiddenWords, CoinLetters };
constexpr Mode kModeMix[] = {Mode::Plain, Mode::Plain, Mode::HiddenWords, Mode::CoinLetters};

/// A size of puzzle, and the last level of the opening ramp that has it.
struct Stage {
    int lastLevel;
    int rows;
    int columns;
    int words;
    std::size_t directions;
};

constexpr Stage kStages[] = {
    {2, 6, 6, 4, 2},     {6, 6, 6, 5, 3},      {12, 7, 6, 6, 4},     {20, 7, 7, 6, 6},
    {30, 8, 7, 7, 8},    {45, 8, 8, 8, 8},     {60, 9, 8, 9, 8},     {80, 9, 9, 10, 8},
    {100, 10, 9, 11, 8}, {125, 10, 10, 12, 8}, {150, 11, 10, 13, 8}, {160, 12, 11, 14, 8},
};

/// After the ramp the sizes from this stage on are mixed, so that a long puzzle is followed by a quicker one.
constexpr std::size_t kFirstMixedStage = 5;

const Stage& StageOf(int number, Random& random) {
    for (const auto& stage : kStages) {
        if (number <= stage.lastLevel) return stage;
    }
    return random.Pick(std::span(kStages).subspan(kFirstMixedStage));
}

WordRequest RequestFor(int number, const Stage& stage) {
    // A palindrome would stand in the grid twice, once each way.
    return {.count = stage.words,
            .longest = stage.columns - 1,
            .mostLetters = stage.rows * stage.columns * kMostAnswerCellsPercent / 100,
            .commonOnly = number <= kCommonWordLevels,
            .palindromes = false};
}

/// "0" for a word that is hidden, "1" for one that is shown. Finding a word reveals its letters in the hidden ones, so
/// the third that are hidden are those of which the other words reveal most.
std::vector<std::string> HiddenWordMarks(const std::vector<PlacedWord>& answers) {
    std::vector<std::string> marks(answers.size(), "1");
    const auto revealedShare = [&](std::size_t index) {
        std::string shownLetters;
        for (std::size_t other = 0; other < answers.size(); ++other) {
            if (other != index && marks[other] == "1") shownLetters += answers[other].word;
        }
        const auto isRevealed = [&](char letter) { return shownLetters.find(letter) != shownLetters.npos; };
        const std::string& word = answers[index].word;
        return 100 * std::ranges::count_if(word, isRevealed) / std::ssize(word);
    };
    for (std::size_t hidden = 0; hidden < (answers.size() + 1) / 3; ++hidden) {
        std::vector<std::ptrdiff_t> shares;
        for (std::size_t index = 0; index < answers.size(); ++index) {
            shares.push_back(marks[index] == "1" ? revealedShare(index) : -1);
        }
        marks[std::ranges::max_element(shares) - shares.begin()] = "0";
    }
    return marks;
}

/// A few words get a coin, written '*', over one letter, or two in a long word. The first letter stays readable.
std::vector<std::string> CoinLetterMarks(const std::vector<PlacedWord>& answers, Random& random) {
    constexpr int kLettersPerCoin = 3;
    std::vector<std::string> marks(answers.size());
    for (std::size_t index = 0; index < kCoinWords; ++index) {
        std::string& mark = marks[index] = answers[index].word;
        const int length = static_cast<int>(mark.size());
        mark[random.Between(1, length - 1)] = '*';
        if (length >= 2 * kLettersPerCoin) mark[random.Between(1, length - 1)] = '*';
    }
    return marks;
}

std::string LevelText(int number, const std::string& title, const SearchGrid& grid, Random& random) {
    const Mode mode = number <= kPlainLevels ? Mode::Plain : random.Pick(kModeMix);
    std::vector<std::string> marks(grid.answers.size());
    if (mode == Mode::HiddenWords) marks = HiddenWordMarks(grid.answers);
    if (mode == Mode::CoinLetters) marks = CoinLetterMarks(grid.answers, random);

    std::vector<std::string> entries;
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const auto& [word, run] = grid.answers[index];
        entries.push_back(fmt::format("{}|{},{}|{}", word, run.start.row, run.start.column, run.direction.name));
        if (!marks[index].empty()) entries.back() += "|" + marks[index];
    }
    return fmt::format("{}#{}#{}#{}#{}", number, title, static_cast<int>(mode), fmt::join(entries, "-"),
                       fmt::join(grid.rows, "-"));
}

void CheckAnswers(int number, const SearchGrid& grid) {
    for (const auto& [word, run] : grid.answers) {
        if (!grid.LettersFrom(run.start, run.direction).starts_with(word)) {
            Fail("search level {} does not spell {} where it says", number, word);
        }
    }
}

}  // namespace

std::vector<std::string> MakeSearchLevels(const std::vector<Theme>& themes, const Lexicon& lexicon) {
    Dealer dealer("search", themes, lexicon);
    Random sizes("search sizes");
    std::vector<Stage> stages;
    std::vector<Theme> levels;
    for (int number = 1; number <= kLevels; ++number) {
        stages.push_back(StageOf(number, sizes));
        levels.push_back(dealer.Deal(RequestFor(number, stages.back())));
    }
    CheckVariety("search", levels, 1);

    std::vector<std::string> texts(levels.size());
    ParallelFor(levels.size(), [&](std::size_t index) {
        const int number = static_cast<int>(index) + 1;
        const Stage& stage = stages[index];
        Random random("search grid", index);
        auto grid = HideWords(levels[index].words, stage.rows, stage.columns,
                              std::span(kDirections).first(stage.directions), lexicon, random);
        if (!grid) Fail("search level {} has no room for {}", number, fmt::join(levels[index].words, ", "));
        CheckAnswers(number, *grid);
        random.Shuffle(grid->answers);
        texts[index] = LevelText(number, levels[index].title, *grid, random);
    });
    return texts;
}

}  // namespace lumi::content
