#include "events/Levels.h"

#include "common/Maker.h"
#include "common/Random.h"
#include "events/Dealer.h"

#include <algorithm>
#include <set>

namespace lumi::content {
namespace {

/// In these two modes the player guesses the words from the title alone, so the rarer ones wait.
constexpr int kCommonWordLevels = 150;

constexpr int kSwipeLevels = 3000;
constexpr int kFewestSwipeWords = 4;
constexpr int kMostSwipeWords = 10;
constexpr int kSwipeLevelsPerExtraWord = 15;
/// The wall is one tile wider than the longest word, and than the root of all letters: ten tiles at most.
constexpr int kLongestSwipeWord = 9;
constexpr int kSwipeLettersPerWord = 6;

constexpr int kLineLevels = 5000;
/// Fewer letters would not fill the 5 by 5 board evenly, and one cell must stay free.
constexpr int kLeastLineLetters = 20;
constexpr int kMostLineLetters = 24;
constexpr int kShortWordLineLevels = 30;
constexpr int kLineWordCounts[] = {4, 4, 4, 5, 5, 5, 5, 6};

WordRequest SwipeRequest(int index, Random& random) {
    const int most = std::min(kFewestSwipeWords + index / kSwipeLevelsPerExtraWord, kMostSwipeWords);
    const int count = random.Between(std::max(kFewestSwipeWords, most - 5), most);
    return {.count = count,
            .longest = std::min(most + 1, kLongestSwipeWord),
            .mostLetters = count * kSwipeLettersPerWord,
            .commonOnly = index < kCommonWordLevels};
}

WordRequest LineRequest(int index, Random& random) {
    const bool early = index < kShortWordLineLevels;
    return {.count = early ? 5 : random.Pick(kLineWordCounts),
            .longest = early ? 5 : 8,
            .leastLetters = kLeastLineLetters,
            .mostLetters = kMostLineLetters,
            .commonOnly = index < kCommonWordLevels};
}

std::vector<Theme> DealAfter(const Theme& tutorial, int count, Dealer dealer, Random random,
                             WordRequest (*request)(int, Random&)) {
    std::vector<Theme> levels = {tutorial};
    dealer.Remember(tutorial);
    for (int index = 1; index < count; ++index) levels.push_back(dealer.Deal(request(index, random)));
    return levels;
}

}  // namespace

std::vector<Theme> MakeSwipeLevels(const std::vector<Theme>& themes, const Lexicon& lexicon) {
    // The game has a fixed wall for level 1, made of exactly these words.
    const Theme tutorial{"Traffic word", {"SLOW", "SIGNAL", "JAM", "STOP"}};
    auto levels = DealAfter(tutorial, kSwipeLevels, {"swipe", themes, lexicon}, Random("swipe sizes"), SwipeRequest);
    CheckVariety("swipe", levels, kFirstSwipeLevel);
    return levels;
}

std::vector<Theme> MakeLineLevels(const std::vector<Theme>& themes, const Lexicon& lexicon) {
    const Theme tutorial{"Fresh Fruit", {"APPLE", "LEMON", "GRAPE", "PEACH"}};
    auto levels = DealAfter(tutorial, kLineLevels, {"line", themes, lexicon}, Random("line sizes"), LineRequest);
    CheckVariety("line", levels, kFirstLineLevel);
    return levels;
}

void CheckVariety(std::string_view mode, const std::vector<Theme>& levels, int firstNumber) {
    std::set<std::set<std::string>> seen;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Theme& level = levels[index];
        if (!seen.emplace(level.words.begin(), level.words.end()).second) {
            Fail("{} level {} has the words of an earlier level", mode, firstNumber + index);
        }
        if (level.title == levels[(index + 1) % levels.size()].title) {
            Fail("{} level {} has the theme of the next level", mode, firstNumber + index);
        }
    }
}

}  // namespace lumi::content
