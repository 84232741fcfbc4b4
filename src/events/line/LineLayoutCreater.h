#pragma once

#include <deque>
#include <string>
#include <vector>

#include "events/line/LevelHistory.h"
#include "frame/grid/IntVector2.h"

namespace lumi {
class Random;
}

namespace lumi::LineGame {

/// Hides each word of a level in a snake of side-touching cells, no two words sharing a cell. It grows one path per
/// word at once, from random cells, files a path under a word length once it is long enough, restarts a path that is
/// stuck too short, and at the end deals the filed paths out to the words.
class LineLayoutCreater {
public:
    /// One grid position and the positions beside it, by index.
    struct CellData {
        /// x is the row, y the column.
        IntVector2 m_Pos;
        /// Right, left, up, down: those inside the grid.
        std::vector<int> m_AroundList;
    };

    /// A path being grown: its cells by index, from one end to the other.
    struct LineData {
        int m_Index = 0;
        std::deque<int> m_LineList;
    };

    /// Prepares a level. An empty list changes nothing.
    void Init(const std::vector<std::string>& answerList);
    /// A new layout of the words given to the last `Init`, in the order of `AnswerList()`.
    Layout CalculateLayout(Random& random) const;

    /// The words, shortest first; words of one length in the reverse of their order in the level.
    const std::vector<std::string>& AnswerList() const { return m_AnswerList; }
    int Rows() const { return m_Row; }
    int Columns() const { return m_Column; }

    /// A run that has made this many passes without placing every word is given up and begun afresh.
    static constexpr int kMaxPasses = 60;
    /// After this many runs given up, the words are laid along one winding path through the grid.
    static constexpr int kMaxRuns = 400;

private:
    struct Run;

    Layout WindingLayout() const;

    std::vector<std::string> m_AnswerList;
    int m_Row = 0;
    int m_Column = 0;
    std::vector<CellData> m_AllCellDic;
};

}  // namespace lumi::LineGame
