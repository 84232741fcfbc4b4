/*
 * Builds a wall of letters in which the answers lie in rows and columns, and lets the wall fall
 * when one is taken out. Layout retries with shuffled answers and wider boards; each try runs
 * Board::Attempt, which places answers one by one and takes the last one back when the next does
 * not fit. A new answer is pushed in between standing letters, and Drop undoes such a push, so the
 * same routine serves both backtracking and a find during play. The cell map and the answer
 * records on Board must agree throughout.
 */
#include "events/swipe/PuzzleLayoutCreater.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <set>

#include "engine/core/Log.h"
#include "frame/grid/IntVector3.h"

namespace lumi::SwipeGame {
namespace {

constexpr int kNarrowestBoard = 6;
/// Attempts at one width before the board grows by a column.
constexpr int kAttempts = 8;
/// How many columns a level may grow by before it counts as impossible.
constexpr int kWidening = 6;
/// Nine in ten runs read in the natural direction.
constexpr float kForwardChance = 0.9f;

/// Steps an attempt may take: placing or taking back one answer is a step. A set that goes well needs one per answer.
int Budget(std::size_t answers) {
    // Five answers get 60 + 150 = 210 steps.
    return 60 + 30 * static_cast<int>(answers);
}

// The order matters: for each anchor cell the sides are tried from first to last.
constexpr IntVector2 kSides[] = {IntVector2::left, IntVector2::down, IntVector2::up, IntVector2::right};

}  // namespace

/// The wall being built or let fall: which letter stands in each cell, the answers placed so far and how each was
/// placed.
class PuzzleLayoutCreater::Board {
public:
    // The same number bounds columns and rows, so the wall can grow no higher than it may be wide.
    explicit Board(int width) : m_RangeV2(width, width) {}

    std::optional<PuzzleAnswerMap> Attempt(const std::vector<std::string>& answers,
                                           const std::vector<PuzzleAnswerData>* notFindAnswer, Random& random,
                                           int budget);
    bool DropNewPuzzleLayout(const PuzzleAnswerData& findAnswer, std::vector<PuzzleAnswerData>& notFindAnswer);

private:
    struct Candidate {
        IntVector2 start;
        IntVector2 step;
    };
    /// Which letter of the answer map stands in a cell.
    struct LetterRef {
        std::string answer;
        // The place in the answer's letterList, which differs from the letter's index in the
        // spelling when the run is reversed.
        std::size_t position = 0;
    };

    bool TryAddNewAnswer(const std::string& answer, const PuzzleAnswerData* record, IntVector3& history, Random& random,
                         PuzzleAnswerData& placed);
    std::optional<Candidate> GetCanAddIntVector2(int length, bool horizontal, int& counter);
    bool GetCanAddIntVector2(IntVector2 start, IntVector2 step, int length, bool isRow) const;
    void MovePeer(const std::vector<IntVector2>& cells, IntVector2 push);
    bool Drop(const PuzzleAnswerData& found);
    void AddLetters(const PuzzleAnswerData& answer);
    void RemoveLetters(const PuzzleAnswerData& answer);
    bool OnBoard(IntVector2 cell) const { return m_RangeV2.CheckInRange(cell, false); }

    // Kept in insertion order, which the search for a place relies on: it starts from the newest
    // cells. MovePeer adds shifted letters again, so they count as new.
    OrderedMap<IntVector2, LetterRef> puzzleCellDic;
    PuzzleAnswerMap answerDic;
    // For each answer on the wall and the one being tried: x is the orientation (0 for a row, 1
    // for a column), y the number of fitting places the next search passes over, and z the phase,
    // 1 or 2. Its order matches the order of placing.
    OrderedMap<std::string, IntVector3> answerHistory;
    IntVector2 m_RangeV2;
};

// Takes the largest of three lower bounds. For 20 letters with a longest answer of 8, the square
// root rounds up to 5 and gives 6, the longest gives 9, and the minimum is 6, so the board is 9
// wide. No answers give 6.
int PuzzleLayoutCreater::BoardWidth(const std::vector<std::string>& answers) {
    std::size_t letters = 0;
    std::size_t longest = 0;
    for (const std::string& answer : answers) {
        letters += answer.size();
        longest = std::max(longest, answer.size());
    }
    const int root = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(letters))));
    return std::max({kNarrowestBoard, root + 1, static_cast<int>(longest) + 1});
}

// Makes up to 8 attempts at each of 7 widths, 56 in all. The returned width is the one that
// worked, which may be larger than `width`.
std::optional<PuzzleLayoutCreater::Placed> PuzzleLayoutCreater::Layout(int width, std::vector<std::string> answers,
                                                                       const std::vector<PuzzleAnswerData>* records,
                                                                       Random& random) const {
    const int widest = width + kWidening;
    for (int w = width; w <= widest; ++w) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Only the very first attempt keeps the caller's order of answers; later ones shuffle,
            // because the order decides which walls can be reached.
            if (attempt > 0 || w > width) random.Shuffle(answers);
            if (auto placed = GetNewPuzzleLayout(w, answers, records, random, Budget(answers.size()))) {
                if (w > width) LogWarning("The swipe wall needed {} columns, not {}", w, width);
                Log("生成布局成功！");
                return Placed{std::move(*placed), w};
            }
        }
    }
    Log("生成布局失败！");
    LogError("No swipe wall of up to {} columns holds these answers", widest);
    return std::nullopt;
}

std::optional<PuzzleAnswerMap> PuzzleLayoutCreater::GetNewPuzzleLayout(
    int widthMaxNum, const std::vector<std::string>& answers, const std::vector<PuzzleAnswerData>* notFindAnswer,
    Random& random, int budget) const {
    return Board(widthMaxNum).Attempt(answers, notFindAnswer, random, budget);
}

bool PuzzleLayoutCreater::DropNewPuzzleLayout(const PuzzleAnswerData& findAnswer,
                                              std::vector<PuzzleAnswerData>& notFindAnswer) const {
    // The width only bounds new answers; a fall stays within the wall.
    return Board(0).DropNewPuzzleLayout(findAnswer, notFindAnswer);
}

// Searches with backtracking: `pending` holds the answers still to place, and its front is tried
// next. On an empty wall the first answer is given the corner, so a search that has taken
// everything back starts over from there until the budget stops it.
std::optional<PuzzleAnswerMap> PuzzleLayoutCreater::Board::Attempt(const std::vector<std::string>& answers,
                                                                   const std::vector<PuzzleAnswerData>* notFindAnswer,
                                                                   Random& random, int budget) {
    std::deque<std::string> pending(answers.begin(), answers.end());

    for (int steps = 0; !pending.empty(); ++steps) {
        if (steps >= budget) return std::nullopt;
        const std::string word = pending.front();
        const PuzzleAnswerData* record = nullptr;
        if (notFindAnswer) {
            const auto found = std::ranges::find(*notFindAnswer, word, &PuzzleAnswerData::answer);
            if (found != notFindAnswer->end()) record = &*found;
        }
        answerHistory.Add(word, {});
        // A zero y marks an answer without a placement so far. One that was taken back has y above
        // zero and keeps its orientation and phase.
        if (answerHistory.At(word).y == 0) {
            int orientation = random.Range(0, 2);
            if (answerHistory.size() >= 2) {
                auto before = answerHistory.begin();
                std::advance(before, answerHistory.size() - 2);
                // The current word is the last entry, so the one before it is the answer placed
                // last. Taking the opposite orientation mixes rows and columns.
                orientation = 1 - before->second.x;
            }
            answerHistory.At(word).x = orientation;
            answerHistory.At(word).z = 1;
        }

        PuzzleAnswerData placed;
        IntVector3& history = answerHistory.At(word);
        if (TryAddNewAnswer(word, record, history, random, placed)) {
            ++history.y;
            AddLetters(placed);
            answerDic.Add(word, std::move(placed));
            pending.pop_front();
            continue;
        }
        // Forgetting the failed word lets it start afresh later, and leaves the answer about to be
        // taken back as the last entry again.
        answerHistory.Remove(word);
        if (answerDic.empty()) {
            LogWarning("生成失败，请检查！");
            return std::nullopt;
        }
        // Takes back the answer placed last, which keeps its placement record and so tries its next place.
        std::string last;
        for (const auto& [placedWord, placedAnswer] : answerDic) last = placedWord;
        pending.push_front(last);
        // A copy, because Drop still needs the cells after the record has left answerDic. The
        // letters go before the fall, so only the others move into the gap.
        const PuzzleAnswerData takenBack = answerDic.At(last);
        RemoveLetters(takenBack);
        answerDic.Remove(last);
        Drop(takenBack);
    }
    return answerDic;
}

// On success the cells for the answer have been cleared on the wall but hold no letters yet; the
// caller must add them. `history` then describes the place taken.
bool PuzzleLayoutCreater::Board::TryAddNewAnswer(const std::string& answer, const PuzzleAnswerData* record,
                                                 IntVector3& history, Random& random, PuzzleAnswerData& placed) {
    const bool forward = random.Unit() < kForwardChance;
    if (history.z > 2) return false;
    const int length = static_cast<int>(answer.size());
    bool horizontal = history.x == 0;
    int counter = history.y;
    std::optional<Candidate> candidate;
    // The first phase tries the recorded orientation, then the other; the second only the other.
    for (int k = history.z - 1; k <= 1; ++k) {
        if (k == 1) {
            horizontal = !horizontal;
            history.z = 2;
        }
        if ((candidate = GetCanAddIntVector2(length, horizontal, counter))) break;
    }
    if (!candidate) return false;
    history.x = horizontal ? 0 : 1;
    history.y = counter;

    // An answer that already has a record keeps what else its letters carry; only the layout and
    // the cells are replaced.
    if (record) {
        placed = *record;
        placed.SetNewLayout(candidate->start, horizontal, forward);
        for (int p = 0; p < length; ++p) placed.letterList[p].intV2 = candidate->start + p * candidate->step;
        return true;
    }
    placed = PuzzleAnswerData{
        .answer = answer, .intVector2 = candidate->start, .isHorizontal = horizontal, .isForward = forward};
    for (int p = 0; p < length; ++p) {
        // The list runs from the leftmost or lowest cell onward whichever way the word reads, and
        // Drop relies on that. In a reversed run of four, the first cell therefore holds letter 3
        // and the last holds letter 0.
        placed.letterList.emplace_back(answer, placed.IsReversed() ? length - 1 - p : p,
                                       candidate->start + p * candidate->step);
    }
    return true;
}

// Walks the fitting places in a fixed order and passes over the first `counter` of them. With
// `counter` at 2 the third is taken and `counter` becomes 3. The wall changes only when a place is
// accepted.
auto PuzzleLayoutCreater::Board::GetCanAddIntVector2(int length, bool horizontal, int& counter)
    -> std::optional<Candidate> {
    const IntVector2 step = horizontal ? IntVector2::right : IntVector2::up;
    if (puzzleCellDic.empty()) {
        counter = 1;
        return Candidate{IntVector2::zero, step};
    }
    const IntVector2 size = horizontal ? IntVector2(length, 1) : IntVector2(1, length);
    const std::vector<IntVector2> anchors = puzzleCellDic.Keys();
    int fitting = 0;
    std::vector<IntVector2> pushed;
    for (auto anchor = anchors.rbegin(); anchor != anchors.rend(); ++anchor) {
        const IntVector2 a = *anchor;
        for (const IntVector2 side : kSides) {
            const bool sideways = side.y == 0;
            // Sideways insertion opens whole new columns, so it is considered only from letters on
            // the floor.
            if (sideways && a.y > 0) continue;
            // Down and left put the answer on the anchor's own cell and push the anchor away; up
            // and right start on the cell next to it.
            const IntVector2 start = side == IntVector2::down || side == IntVector2::left ? a : a + side;
            if (!GetCanAddIntVector2(start, step, length, horizontal)) continue;

            pushed.clear();
            IntVector2 far{-1, -1};
            for (const auto& [cell, letter] : puzzleCellDic) {
                const bool inColumns = cell.x >= a.x && cell.x < a.x + size.x;
                // Up and down lift only the columns the answer covers, while left and right shift
                // entire columns. For a row of 4 inserted left of (2, 0), a letter at (3, 1) goes
                // to (7, 1). A push can split an answer placed earlier; its letters meet again
                // once the new one is taken out.
                const bool moves = side == IntVector2::up     ? cell.y > a.y && inColumns
                                   : side == IntVector2::down ? cell.y >= a.y && inColumns
                                   : side == IntVector2::left ? cell.x >= a.x
                                                              : cell.x > a.x;
                if (!moves) continue;
                pushed.push_back(cell);
                far = {std::max(far.x, cell.x), std::max(far.y, cell.y)};
            }
            const IntVector2 push = sideways ? IntVector2(size.x, 0) : IntVector2(0, size.y);
            // Checking the farthest corner is enough, because all the letters move by the same
            // amount.
            if (!pushed.empty() && !OnBoard(far + push)) continue;
            if (++fitting <= counter) continue;
            counter = fitting;
            MovePeer(pushed, push);
            return Candidate{start, step};
        }
    }
    return std::nullopt;
}

// Occupied cells are accepted here, since the caller pushes their letters away. What counts is the
// board's edge and the support underneath.
bool PuzzleLayoutCreater::Board::GetCanAddIntVector2(IntVector2 start, IntVector2 step, int length, bool isRow) const {
    for (int p = 0; p < length; ++p) {
        const IntVector2 cell = start + p * step;
        if (!OnBoard(cell)) return false;
        // In a row each letter needs something below it; in a column only the lowest does, as the
        // others stand on it.
        const bool needsFloor = p == 0 || isRow;
        if (needsFloor && cell.y > 0 && !puzzleCellDic.Contains(cell + IntVector2::down)) return false;
    }
    return true;
}

// Shifts letters in the cell map and in their answer records together. Every cell given must hold
// a letter whose answer is in answerDic.
void PuzzleLayoutCreater::Board::MovePeer(const std::vector<IntVector2>& cells, IntVector2 push) {
    std::vector<LetterRef> moved;
    moved.reserve(cells.size());
    for (const IntVector2 cell : cells) {
        LetterRef letter = puzzleCellDic.At(cell);
        answerDic.At(letter.answer).letterList[letter.position].intV2 = cell + push;
        puzzleCellDic.Remove(cell);
        moved.push_back(std::move(letter));
    }
    // Added only after all have been removed: when y = 1 and y = 2 both rise by one, the lower
    // letter needs the cell the upper one is leaving.
    for (std::size_t i = 0; i < cells.size(); ++i) puzzleCellDic.Add(cells[i] + push, std::move(moved[i]));
}

// Loads the open answers into an empty board, lets them fall, and copies the new cells back. The
// found answer must not be among them, and it needs at least one letter.
bool PuzzleLayoutCreater::Board::DropNewPuzzleLayout(const PuzzleAnswerData& findAnswer,
                                                     std::vector<PuzzleAnswerData>& notFindAnswer) {
    for (const PuzzleAnswerData& record : notFindAnswer) {
        answerDic.Add(record.answer, record);
        AddLetters(record);
    }
    const bool changed = Drop(findAnswer);
    for (PuzzleAnswerData& record : notFindAnswer) record = answerDic.At(record.answer);
    return changed;
}

// Closes the gap of an answer whose letters are already gone from the cell map. Returns whether
// the wall changed, either because letters moved or because it lost columns.
bool PuzzleLayoutCreater::Board::Drop(const PuzzleAnswerData& found) {
    const IntVector2 first = found.letterList.front().intV2;
    const IntVector2 last = found.letterList.back().intV2;
    std::vector<IntVector2> above;
    for (const auto& [cell, letter] : puzzleCellDic) {
        const bool over = found.isHorizontal ? cell.x >= first.x && cell.x <= last.x && cell.y > first.y
                                             : cell.x == first.x && cell.y > last.y;
        if (over) above.push_back(cell);
    }
    bool changed = !above.empty();
    if (changed) {
        // Above a row the letters fall by one. Above a column of four at y = 0 to 3 they fall by
        // four, so the letter at y = 4 lands on the floor.
        const int fall = found.isHorizontal ? 1 : static_cast<int>(found.letterList.size());
        MovePeer(above, {0, -fall});
    }
    // Only an answer on the floor can leave a column empty, so the columns need no closing
    // otherwise.
    if (first.y != 0) return changed;

    std::set<int> columnSet;
    for (const auto& [cell, letter] : puzzleCellDic) columnSet.insert(cell.x);
    const std::vector<int> cols(columnSet.begin(), columnSet.end());
    bool renumbered = false;
    for (int i = 0; i < std::ssize(cols); ++i) {
        // Going from left to right, columns 0, 1, 4, 5 become 0, 1, 2, 3. The target is already
        // free each time, because the columns before it have moved or were in place.
        if (cols[i] == i) continue;
        std::vector<IntVector2> column;
        for (const auto& [cell, letter] : puzzleCellDic) {
            if (cell.x == cols[i]) column.push_back(cell);
        }
        MovePeer(column, {i - cols[i], 0});
        renumbered = true;
    }
    if (renumbered) return true;
    // Emptied columns at the right end move no letters, yet the wall is narrower, and that counts
    // as a change.
    for (int x = first.x; x <= last.x; ++x) {
        if (!columnSet.contains(x)) return true;
    }
    return changed;
}

// A cell that is already taken keeps its letter, and the clash is logged.
void PuzzleLayoutCreater::Board::AddLetters(const PuzzleAnswerData& answer) {
    for (std::size_t p = 0; p < answer.letterList.size(); ++p) {
        if (!puzzleCellDic.Add(answer.letterList[p].intV2, {answer.answer, p})) {
            LogWarning("请检查TryAddNewAnswer的错误！");
        }
    }
}

// Clears only the cell map; the caller removes the answer's record from answerDic.
void PuzzleLayoutCreater::Board::RemoveLetters(const PuzzleAnswerData& answer) {
    for (const PuzzleLetterData& letter : answer.letterList) puzzleCellDic.Remove(letter.intV2);
}

}  // namespace lumi::SwipeGame
