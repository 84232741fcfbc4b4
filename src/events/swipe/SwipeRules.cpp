/*
 * Turns the finger's movement into a path of cells and decides what a released path is worth,
 * working on the level history alone. EnterCell reshapes the path while the finger is down;
 * PlaySwipe then has JudgeSwipe rate it and, for a find, changes the history. WallCells is built
 * afresh in each call that needs it, because it points into the history and holds only letters of
 * unfound answers. GuideAnswer, WallGeometry and SlotLayout derive what the screen shows from the
 * same data.
 */
#include "events/swipe/SwipeRules.h"

#include <fmt/core.h>

#include <algorithm>

namespace lumi::SwipeGame {
namespace {

constexpr float kQuickSwipeSpeed = 2000;
constexpr int kHighestNote = 7;

// Counts outside 1 to 7 use the nearest note, so a path of nine tiles still gets letter_select_7.
std::string Note(std::string_view kind, std::size_t count) {
    return fmt::format("letter_{}_{}", kind, std::clamp(static_cast<int>(count), 1, kHighestNote));
}

// A cell without an open letter adds nothing, so the text comes out shorter than the path.
// JudgeSwipe relies on that difference to reject such a path.
std::string Spell(const WallCells& cells, const std::vector<IntVector2>& path) {
    std::string text;
    for (const IntVector2 cell : path) {
        if (const PuzzleLetterData* letter = cells.At(cell)) text += letter->letter;
    }
    return text;
}

// Answers already found count too; JudgeSwipe tells a repeat apart later.
bool IsAnswer(const PuzzleLevelHistory& history, const std::string& text) {
    return history.PuzzleAnswerDic.Contains(text);
}

}  // namespace

PathChange EnterCell(std::vector<IntVector2>& path, IntVector2 cell, const PuzzleLevelHistory& history) {
    PathChange change;
    // The caller puts the first cell in; without one there is no line to extend.
    if (path.empty()) return change;
    const WallCells cells(history);
    const IntVector2 first = path.front();
    const std::size_t before = path.size();
    const auto trimTo = [&](std::size_t length) {
        while (path.size() > length) {
            change.deselected.push_back(path.back());
            path.pop_back();
        }
    };
    if (cell.x != first.x && cell.y != first.y) return change;
    // This case must come before the division below, where a distance of 0 would divide by zero.
    if (cell == first) {
        trimTo(1);
        change.sound = "letter_deselect_2";
        return change;
    }
    const IntVector2 offset = cell - first;
    // One of the offsets is 0 here, so the larger one is the number of steps. From (2, 0) to (5,
    // 0) the distance is 3, the unit (1, 0) and the full path four tiles.
    const int distance = std::max(std::abs(offset.x), std::abs(offset.y));
    const IntVector2 unit = offset / distance;
    trimTo(static_cast<std::size_t>(distance) + 1);
    for (int k = 1; k <= distance; ++k) {
        const IntVector2 next = first + k * unit;
        if (!cells.At(next)) {
            const std::size_t kept = path.size();
            // The gap is at step k, so the k cells before it, counting the first, are kept.
            trimTo(static_cast<std::size_t>(k));
            change.sound = Note(path.size() < kept ? "deselect" : "select", before);
            return change;
        }
        // A tile already at this step stays if the direction is the same, else it is replaced.
        // When (2, 0), (3, 0), (4, 0) turns toward (2, 2), the last two are deselected and (2, 1),
        // (2, 2) selected.
        if (std::ssize(path) > k) {
            if (path[k] == next) continue;
            change.deselected.push_back(path[k]);
            path[k] = next;
        } else {
            path.push_back(next);
        }
        change.selected.push_back(next);
    }
    // Compares the new length, distance + 1, with the old one; equal lengths count as growth.
    // Going from four tiles to three plays letter_deselect_4.
    const bool grew = distance >= static_cast<int>(before) - 1;
    change.sound = grew ? Note("select", distance + 1) : Note("deselect", before);
    return change;
}

SwipeJudgement JudgeSwipe(const PuzzleLevelHistory& history, std::vector<IntVector2> path, double seconds) {
    SwipeJudgement judged;
    const WallCells cells(history);
    judged.horizontal = path.size() < 2 || path[0].y == path[1].y;
    judged.text = Spell(cells, path);
    const auto n = static_cast<double>(path.size());
    const double travel = history.LetterSize * (n - 1);
    // Travel counts the steps between tiles. Five tiles of 135 make 540 pixels: in 0.25 s that is
    // 2160 a second and quick, in 0.3 s it is 1800 and not. Testing for no time first avoids
    // dividing by zero.
    const bool quick = path.size() > 1 && (seconds <= 0 || travel / seconds > kQuickSwipeSpeed);
    // A text that is already an answer is left as it is. Otherwise losing the last tile is tried
    // before gaining one, so at most one of the two happens.
    if (quick && !IsAnswer(history, judged.text)) {
        if (IsAnswer(history, judged.text.substr(0, judged.text.size() - 1))) {
            judged.dropped = path.back();
            path.pop_back();
        } else {
            // The path is straight, so its first step gives the direction; a quick path has at
            // least two tiles.
            const IntVector2 beyond = path.back() + (path[1] - path[0]);
            const PuzzleLetterData* next = cells.At(beyond);
            if (next && IsAnswer(history, judged.text + next->letter)) {
                judged.added = beyond;
                path.push_back(beyond);
            }
        }
        judged.text = Spell(cells, path);
    }
    judged.path = path;
    // A path that crosses a cell with no open letter spells nothing.
    if (path.size() < 3 || judged.text.size() != path.size()) {
        judged.sound = "word_invalid";
        return judged;
    }
    const PuzzleLetterData* first = cells.At(path.front());
    const std::string& own = first->answer;
    // Reading the right word is not enough: a single tile borrowed from another answer makes the
    // find inexact, and PlaySwipe then exchanges letters. An exact path needs no isFind test,
    // since the wall holds only unfound letters.
    const bool same = std::ranges::all_of(path, [&](IntVector2 cell) { return cells.At(cell)->answer == own; });
    judged.exact = same && first->letter == own.front() && own == judged.text;
    if (judged.exact) {
        judged.result = PressResult::Answer;
        judged.sound = "answer_word";
    } else if (!IsAnswer(history, judged.text)) {
        judged.sound = "word_invalid";
    } else if (history.PuzzleAnswerDic.At(judged.text).isFind) {
        judged.result = PressResult::AnswerRepeat;
        judged.sound = "answer_word_again";
    } else {
        judged.result = PressResult::Answer;
        judged.sound = "answer_word";
    }
    return judged;
}

// Must run before the find is recorded, because WallCellsOf leaves out answers marked as found.
// The displaced letter takes the cell its replacement came from, so no cell is emptied, and Trade
// keeps the lookup current for the next step.
void ExchangeLetters(PuzzleLevelHistory& history, const std::vector<IntVector2>& path, const std::string& answer) {
    WallCellsOf<PuzzleLevelHistory> cells(history);
    PuzzleAnswerData& found = history.PuzzleAnswerDic.At(answer);
    for (int i = 0; i < std::ssize(path); ++i) {
        PuzzleLetterData* own = found.LetterAt(i);
        PuzzleLetterData* standing = cells.At(path[i]);
        if (!own || !standing || own == standing) continue;
        cells.Trade(*own, *standing);
    }
}

SwipeJudgement PlaySwipe(PuzzleLevelHistory& history, std::vector<IntVector2> path, double seconds) {
    SwipeJudgement judged = JudgeSwipe(history, std::move(path), seconds);
    if (judged.result != PressResult::Answer) return judged;
    // Uses the judged path and not the released one, which may be a tile longer or shorter.
    if (!judged.exact) ExchangeLetters(history, judged.path, judged.text);
    history.AddPuzzleAnswer(judged.text, -1, HintType::Default);
    return judged;
}

const PuzzleAnswerData* GuideAnswer(const PuzzleLevelHistory& history) {
    const auto swipeable = history.GetCanPressAnswerList();
    // Ties go to the order of the swipeable list. On the tutorial wall, SIGNAL comes before STOP,
    // and STOP before SLOW, whenever both are swipeable.
    const auto first = [&](auto&& test) -> const PuzzleAnswerData* {
        for (const PuzzleAnswerData* answer : swipeable) {
            if (test(*answer)) return answer;
        }
        return nullptr;
    };
    if (const auto* row = first([](const auto& a) { return a.isHorizontal && a.isForward; })) return row;
    if (const auto* column = first([](const auto& a) { return !a.isHorizontal && a.isForward; })) return column;
    if (const auto* back = first([](const auto& a) { return a.isHorizontal && !a.isForward; })) return back;
    return swipeable.empty() ? nullptr : swipeable.front();
}

WallGeometry::WallGeometry(const PuzzleLevelHistory& history) : side(history.LetterSize) {
    for (const PuzzleAnswerData* answer : history.GetNotFindAnswer()) {
        if (!answer->letterList.empty()) columns = std::max(columns, answer->letterList.back().intV2.x + 1);
    }
    // Centres the columns in use: six columns of 130 take 780, which leaves 150 on either side.
    margin = (1080 - side * static_cast<float>(columns)) / 2;
}

SlotLayout::SlotLayout(std::vector<std::string> answers) {
    std::ranges::sort(answers, [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::size_t total = answers.size();
    for (const std::string& answer : answers) total += answer.size();
    // Total is the letters plus one per answer. Up to 26 the scale stays 1, at 66 it is 0.75, and
    // from 106 on it is 0.5. Converting to float first keeps a small total from wrapping below
    // zero.
    const float share = std::clamp((static_cast<float>(total) - 1 - 25) / 80, 0.0f, 1.0f);
    scale = 1 - 0.5f * share;

    constexpr float kScreenWidth = 1080, kAnswerSpacing = 30;
    float used = 0;
    for (std::string& answer : answers) {
        const float width = SlotWidth(answer.size());
        // The spacing counts only between answers. At full scale JAM, SLOW and STOP take 227 + 330
        // + 330 = 887; SIGNAL would need 476 more, so it opens a second row.
        if (rows.empty() || used + scale * (width + kAnswerSpacing) > kScreenWidth) {
            rows.emplace_back();
            used = scale * width;
        } else {
            used += scale * (kAnswerSpacing + width);
        }
        rows.back().push_back(std::move(answer));
    }
    pressWordY = -210 - 101 * scale * static_cast<float>(rows.size());
}

}  // namespace lumi::SwipeGame
