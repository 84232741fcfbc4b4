/*
 * Turns a word list into a random layout without shared cells, on a grid a little larger than the
 * letter count. `Init` must come first: it sorts the words, sizes the grid and links neighbouring
 * cells. `CalculateLayout` then makes attempts, each with a fresh `Run`, where `Lay` seeds the
 * paths, `Pass` grows and files them, and `Deal` gives them to the words. Between steps, a cell is
 * either in `free` or in exactly one path, and there are as many unfiled paths as `need` counts in
 * total. When the attempts run out, `WindingLayout` gives a fixed answer without any random draw.
 */
#include "events/line/LineLayoutCreater.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace lumi::LineGame {

/// The working data of one attempt at a layout.
struct LineLayoutCreater::Run {
    const LineLayoutCreater& creater;
    Random& random;
    /// Word length to the number of words of that length still without a path; ascending.
    std::map<int, int> need;
    std::vector<int> free;
    /// Paths not yet filed, in creation order.
    std::vector<LineData> lines;
    // Finished paths by length, each cut to exactly that many cells, for `Deal` to draw from.
    std::map<int, std::vector<LineData>> filed;

    std::string At(int cell) const { return creater.m_AllCellDic[cell].m_Pos.ToShortString(); }

    /// Takes a random free cell; none when the grid is full.
    std::optional<int> TakeFree() {
        if (free.empty()) return std::nullopt;
        const auto picked = free.begin() + random.Range(0, static_cast<int>(free.size()));
        const int cell = *picked;
        free.erase(picked);
        return cell;
    }

    void Take(int cell) { std::erase(free, cell); }

    std::vector<int> FreeAround(int cell) const {
        std::vector<int> around;
        for (const int next : creater.m_AllCellDic[cell].m_AroundList) {
            if (std::ranges::count(free, next) > 0) around.push_back(next);
        }
        return around;
    }

    bool AddCell(LineData& line) {
        const std::vector<int> front = FreeAround(line.m_LineList.front());
        // A single cell is both ends at once, so its neighbours are counted once, and the side is
        // drawn separately below.
        const std::vector<int> back =
            line.m_LineList.size() == 1 ? std::vector<int>() : FreeAround(line.m_LineList.back());
        if (front.empty() && back.empty()) return false;

        int cell = 0;
        bool atStart = true;
        if (line.m_LineList.size() == 1) {
            cell = front[random.Range(0, static_cast<int>(front.size()))];
            atStart = random.Range(0, 2) == 0;
        } else {
            // One draw over both ends' candidates: with 2 at the front and 3 at the back, k runs
            // from 0 to 4, and k = 3 means back[1].
            const int k = random.Range(0, static_cast<int>(front.size() + back.size()));
            atStart = k < std::ssize(front);
            cell = atStart ? front[k] : back[k - front.size()];
        }
        Take(cell);
        Log("LineAdd: {}  {}  {}", line.m_Index, atStart ? 0 : line.m_LineList.size(), At(cell));
        atStart ? line.m_LineList.push_front(cell) : line.m_LineList.push_back(cell);
        return true;
    }

    /// Starts the path again from a cell that was free before; false when there is none.
    bool Restart(LineData& line) {
        // Taken before the old cells are freed, so the path cannot start again on one of the cells
        // it was stuck with.
        const auto start = TakeFree();
        if (!start) return false;
        for (auto cell = line.m_LineList.rbegin(); cell != line.m_LineList.rend(); ++cell) free.push_back(*cell);
        line.m_LineList = {*start};
        Log("LineRestart: {}  {}", line.m_Index, At(*start));
        return true;
    }

    void Trim(LineData& line, int length) {
        Log("LineBack: {}  {}  {}", line.m_Index, line.m_LineList.size(), length);
        // Cells go from the ends alone, so what is left is still one unbroken path; the freed ones
        // are open to the paths still growing.
        while (std::ssize(line.m_LineList) > length) {
            if (random.Range(0, 2) == 1) {
                free.push_back(line.m_LineList.back());
                line.m_LineList.pop_back();
            } else {
                free.push_back(line.m_LineList.front());
                line.m_LineList.pop_front();
            }
        }
    }

    void File(std::size_t index, int length) {
        LineData line = std::move(lines[index]);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
        Trim(line, length);
        // `length` must be a key of `need`. A spent length is erased, so that the map's last key
        // stays the longest length wanted and an empty map means done.
        if (--need[length] == 0) need.erase(length);
        filed[length].push_back(std::move(line));
    }

    /// One pass over the paths, from the last to the first; false when a path has nowhere to start again.
    bool Pass() {
        // Going backwards, the erase in `File` shifts just the paths that this pass has already
        // handled.
        for (std::size_t index = lines.size(); index-- > 0 && !need.empty();) {
            LineData& line = lines[index];
            const bool grew = AddCell(line);
            const int length = static_cast<int>(line.m_LineList.size());
            const int longest = need.rbegin()->first;
            if (grew) {
                // A path can be past the longest length by several cells: with 7 and 4 needed and
                // two paths at 6, the first to reach 7 is filed, and the second, reaching 7 as
                // well, is cut to 4 and frees 3.
                if (length >= longest) File(index, longest);
                continue;
            }
            // The longest length still needed that the path can be cut to.
            const auto fits = need.upper_bound(length);
            // With 3 and 5 needed, a path stuck at 4 is cut to 3, while one stuck at 2 is shorter
            // than both and has to restart.
            if (fits == need.begin()) {
                if (!Restart(line)) return false;
            } else {
                File(index, std::prev(fits)->first);
            }
        }
        return true;
    }

    std::optional<Layout> Lay() {
        for (const std::string& word : creater.m_AnswerList) ++need[static_cast<int>(word.size())];
        free.resize(creater.m_AllCellDic.size());
        for (std::size_t cell = 0; cell < free.size(); ++cell) free[cell] = static_cast<int>(cell);
        for (std::size_t index = 0; index < creater.m_AnswerList.size(); ++index) {
            const auto start = TakeFree();
            if (!start) return std::nullopt;
            Log("LineStart: {}  {}", index, At(*start));
            lines.push_back({static_cast<int>(index), {*start}});
        }
        for (int passes = 0; !need.empty(); ++passes) {
            if (passes == kMaxPasses || !Pass()) return std::nullopt;
        }
        return Deal();
    }

    Layout Deal() {
        Layout layout;
        for (const std::string& word : creater.m_AnswerList) {
            // Paths are matched to words by length alone, not by `m_Index`. Each word added one to
            // `need` and so one path here, which is why the list cannot run empty.
            auto& paths = filed.at(static_cast<int>(word.size()));
            const auto picked = paths.begin() + random.Range(0, static_cast<int>(paths.size()));
            const LineData line = std::move(*picked);
            paths.erase(picked);
            const bool reverse = random.Range(0, 2) != 0;
            std::vector<LetterData> letters;
            for (std::size_t j = 0; j < word.size(); ++j) {
                const IntVector2 pos = creater.m_AllCellDic[line.m_LineList[reverse ? word.size() - 1 - j : j]].m_Pos;
                letters.push_back({.Letter = word[j], .Answer = word, .Row = pos.x, .Col = pos.y});
            }
            layout.Add(word, std::move(letters));
        }
        return layout;
    }
};

void LineLayoutCreater::Init(const std::vector<std::string>& answerList) {
    if (answerList.empty()) return;
    m_AnswerList.clear();
    for (const std::string& word : answerList) {
        if (m_AnswerList.empty() || m_AnswerList.back().size() < word.size()) {
            m_AnswerList.push_back(word);
        } else {
            const auto longer = std::ranges::find_if(
                m_AnswerList, [&](const std::string& placed) { return placed.size() >= word.size(); });
            m_AnswerList.insert(longer, word);
        }
    }

    int letters = 0;
    for (const std::string& word : m_AnswerList) letters += static_cast<int>(word.size());
    // The grid ends up with more cells than letters: 20 letters give 5 by 5, while 17 would leave
    // 8 spare there, more than a row, so they get 5 rows of 4 columns.
    m_Row = static_cast<int>(std::floor(std::sqrt(static_cast<double>(letters)))) + 1;
    m_Column = m_Row * m_Row - letters > m_Row ? m_Row - 1 : m_Row;

    m_AllCellDic.clear();
    for (int row = 0; row < m_Row; ++row) {
        for (int column = 0; column < m_Column; ++column) m_AllCellDic.push_back({{row, column}, {}});
    }
    for (CellData& cell : m_AllCellDic) {
        const auto [row, column] = cell.m_Pos;
        for (const IntVector2 next : {IntVector2(row, column + 1), IntVector2(row, column - 1),
                                      IntVector2(row - 1, column), IntVector2(row + 1, column)}) {
            if (next.x >= 0 && next.x < m_Row && next.y >= 0 && next.y < m_Column) {
                // Matches the row-by-row order of the loop above, in which a cell's index is row *
                // columns + column.
                cell.m_AroundList.push_back(next.x * m_Column + next.y);
            }
        }
    }
    Log("m_Row: {}, m_Column: {}", m_Row, m_Column);
}

Layout LineLayoutCreater::CalculateLayout(Random& random) const {
    for (int runs = 0; runs < kMaxRuns; ++runs) {
        if (auto layout = Run{*this, random}.Lay()) return std::move(*layout);
    }
    LogWarning("No random layout of {} words; laying them along one path", m_AnswerList.size());
    return WindingLayout();
}

Layout LineLayoutCreater::WindingLayout() const {
    // Row by row, every other row from right to left: each cell touches the one before it.
    std::vector<IntVector2> path;
    for (int row = 0; row < m_Row; ++row) {
        for (int step = 0; step < m_Column; ++step) path.emplace_back(row, row % 2 == 0 ? step : m_Column - 1 - step);
    }
    Layout layout;
    std::size_t next = 0;
    for (const std::string& word : m_AnswerList) {
        std::vector<LetterData> letters;
        for (const char letter : word) {
            // Cannot run past the end, as `Init` makes more cells than letters; the spare ones at
            // the path's end stay empty.
            const IntVector2 pos = path.at(next++);
            letters.push_back({.Letter = letter, .Answer = word, .Row = pos.x, .Col = pos.y});
        }
        layout.Add(word, std::move(letters));
    }
    return layout;
}

}  // namespace lumi::LineGame
