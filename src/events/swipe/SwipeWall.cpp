/*
 * Connects the level history to PuzzleLayoutCreater, which does the actual placing. A first layout
 * yields a new history, while the fall and the relaying work on copies of the open answers and
 * write them back by word. Found answers are not touched by either.
 */
#include "events/swipe/SwipeWall.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "events/swipe/PuzzleLayoutCreater.h"

namespace lumi::SwipeGame {

std::optional<PuzzleLevelHistory> CreatePuzzleLayout(const ThemeLevel& level, Random& random) {
    std::vector<std::string> answers = level.GetAnswerList();
    // Longest first, then by the letters from the end of the alphabet: the width rule reads the longest from here.
    std::ranges::sort(answers, [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a > b;
    });
    // Must be read before the shuffle, while the longest answer is still in front.
    const int width = PuzzleLayoutCreater::BoardWidth(answers);
    random.Shuffle(answers);
    auto placed = PuzzleLayoutCreater::Instance().Layout(width, std::move(answers), nullptr, random);
    if (!placed) return std::nullopt;
    return PuzzleLevelHistory(level.level, placed->width, kBoardWidth / placed->width, std::move(placed->answers));
}

bool DropNewPuzzleLayout(PuzzleLevelHistory& history, const std::string& found) {
    const PuzzleAnswerData* answer = history.PuzzleAnswerDic.Find(found);
    if (!answer) return false;
    std::vector<PuzzleAnswerData> open;
    // The found answer is left out whether or not its find has been recorded yet, so its record is
    // never overwritten.
    for (const PuzzleAnswerData* other : history.GetNotFindAnswer()) {
        if (other->answer != found) open.push_back(*other);
    }
    const bool changed = PuzzleLayoutCreater::Instance().DropNewPuzzleLayout(*answer, open);
    for (PuzzleAnswerData& record : open) history.PuzzleAnswerDic.At(record.answer) = std::move(record);
    return changed;
}

void CreateNewPuzzleLayout(PuzzleLevelHistory& history, const std::vector<std::string>& order, Random& random) {
    std::vector<PuzzleAnswerData> open;
    for (const PuzzleAnswerData* answer : history.GetNotFindAnswer()) open.push_back(*answer);
    // Passing the open records lets their hints carry over; the first layout has none and passes
    // null. Nothing is written to the history until the result has passed the check below.
    auto placed = PuzzleLayoutCreater::Instance().Layout(history.WidthMaxNum, order, &open, random);
    // The old wall stays rather than lose a letter.
    if (!placed || placed->answers.size() != open.size()) return LogError("The swipe wall could not be laid anew");
    for (auto& [word, record] : placed->answers) history.PuzzleAnswerDic.At(word) = std::move(record);
    // Width and tile size change together: going from 8 columns to 10 shrinks the tiles to about
    // four fifths.
    if (placed->width != history.WidthMaxNum) {
        history.WidthMaxNum = placed->width;
        history.LetterSize = kBoardWidth / placed->width;
    }
}

}  // namespace lumi::SwipeGame
