/*
 * Examines a wall without changing the history it is given. CanClearWall searches depth first
 * through the orders of finds, playing each on a copy, and WallFaults looks at how the letters
 * stand now.
 */
#include "events/swipe/WallCheck.h"

#include <set>

#include "events/swipe/PuzzleLayoutCreater.h"

namespace lumi::SwipeGame {
namespace {

/// Tries the swipeable answers in turn; `seen` holds the sets of found answers already known to be dead ends.
bool Clear(const PuzzleLevelHistory& history, std::set<std::vector<bool>>& seen) {
    if (history.IsComplete()) return true;
    std::vector<bool> found;
    // The flags follow the dictionary's order, so equal sets of finds compare equal whatever order
    // led there. Four answers give at most 16 sets to visit.
    for (const auto& [word, answer] : history.PuzzleAnswerDic) found.push_back(answer.isFind);
    if (!seen.insert(found).second) return false;

    for (const PuzzleAnswerData* swipeable : history.GetCanPressAnswerList()) {
        // Each try has its own copy, so a dead end needs no undoing, and swipeable keeps pointing
        // into the unchanged history.
        PuzzleLevelHistory next = history;
        // Recorded first, so that the list of unfound answers below no longer includes it.
        next.AddPuzzleAnswer(swipeable->answer, -1, HintType::Default);
        std::vector<PuzzleAnswerData> open;
        for (const PuzzleAnswerData* answer : next.GetNotFindAnswer()) open.push_back(*answer);
        PuzzleLayoutCreater::Instance().DropNewPuzzleLayout(*swipeable, open);
        for (PuzzleAnswerData& answer : open) next.PuzzleAnswerDic.At(answer.answer) = std::move(answer);
        if (Clear(next, seen)) return true;
    }
    return false;
}

}  // namespace

bool CanClearWall(const PuzzleLevelHistory& history) {
    std::set<std::vector<bool>> seen;
    return Clear(history, seen);
}

std::vector<IntVector2> WallFaults(const PuzzleLevelHistory& history) {
    std::set<IntVector2> cells;
    std::vector<IntVector2> faults;
    const IntVector2 board(history.WidthMaxNum, history.WidthMaxNum);
    for (const PuzzleAnswerData* answer : history.GetNotFindAnswer()) {
        for (const PuzzleLetterData& letter : answer->letterList) {
            // The insert runs before the range test, so cells off the board also count as support
            // in the second pass.
            if (!cells.insert(letter.intV2).second || !board.CheckInRange(letter.intV2, false)) {
                faults.push_back(letter.intV2);
            }
        }
    }
    // Waits until all cells are known. A letter at (3, 2) with nothing at (3, 1) is in the air;
    // row 0 rests on the floor.
    for (const IntVector2 cell : cells) {
        if (cell.y > 0 && !cells.contains(cell + IntVector2::down)) faults.push_back(cell);
    }
    return faults;
}

}  // namespace lumi::SwipeGame
