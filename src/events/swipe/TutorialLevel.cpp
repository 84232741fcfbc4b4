// The first level: four traffic words on a wall laid out by hand, so that the guide can show each kind of swipe in
// turn. SLOW starts split and comes together once SIGNAL and STOP are gone.
//
//   4 . . . S . . . .
//   3 . . . T . M . .
//   2 . . . O . A . .
//   1 . . L P S J . .
//   0 W O S I G N A L

#include "events/swipe/PuzzleLevelHistory.h"

namespace lumi::SwipeGame {
namespace {

constexpr int kTutorialWidth = 8;

PuzzleAnswerData Laid(const std::string& word, IntVector2 start, bool horizontal, bool forward,
                      std::initializer_list<IntVector2> cells) {
    PuzzleAnswerData answer{.answer = word, .intVector2 = start, .isHorizontal = horizontal, .isForward = forward};
    int p = 0;
    for (const IntVector2 cell : cells) {
        const int index = answer.IsReversed() ? std::ssize(word) - 1 - p : p;
        answer.letterList.emplace_back(word, index, cell);
        ++p;
    }
    return answer;
}

}  // namespace

const ThemeLevel& TutorialLevel() {
    static const ThemeLevel level{.level = 1, .themeString = "Traffic word", .answers = "slow|signal|jam|stop"};
    return level;
}

PuzzleLevelHistory TutorialLevelHistory() {
    PuzzleAnswerMap answers;
    answers.Add("SLOW", Laid("SLOW", {0, 0}, true, false, {{0, 0}, {1, 0}, {2, 1}, {4, 1}}));
    answers.Add("JAM", Laid("JAM", {0, 0}, false, false, {{5, 1}, {5, 2}, {5, 3}}));
    answers.Add("STOP", Laid("STOP", {3, 0}, false, true, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    answers.Add("SIGNAL", Laid("SIGNAL", {2, 0}, true, true, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    return {TutorialLevel().level, kTutorialWidth, kBoardWidth / kTutorialWidth, std::move(answers)};
}

}  // namespace lumi::SwipeGame
