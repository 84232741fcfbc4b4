#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "events/swipe/PuzzleLevelHistory.h"
#include "frame/singleton/Singleton.h"

namespace lumi::SwipeGame {

/// Builds the letter wall of a swipe level and keeps it standing after each find. Answers are placed one at a time as
/// runs along a row or up a column, each beside a letter already placed, pushing the letters in its way up or to the
/// right; a later answer often splits an earlier one, which is the puzzle. An answer that fits nowhere takes back the
/// one placed before it, which then tries its next place. After a find the letters above fall into the gap, and empty
/// columns close toward the left.
///
/// Taking back in this way can go round for ever, so one attempt has a budget of steps; a spent budget starts again in
/// a new order, and a level that none of its attempts can lay out gets a wider board.
///
/// Each call works on tables of its own and keeps nothing, so the generator, the fall during play and the wall check
/// can share the run's one, even inside one another.
class PuzzleLayoutCreater : public Singleton<PuzzleLayoutCreater> {
public:
    struct Placed {
        PuzzleAnswerMap answers;
        /// Wider than asked when the asked width would not do.
        int width = 0;
    };

    /// The wall of a level not yet begun: W = max(6, ceil(sqrt(letters)) + 1, longest + 1), wider when need be.
    static int BoardWidth(const std::vector<std::string>& answers);

    /// Lays out a new level, or lays the open answers of a level in play out anew, every one of them. `records` are
    /// those answers' records, which keep their letters' hints; without them new records are made. Nothing only when
    /// the answers cannot be laid out even on the widest board.
    std::optional<Placed> Layout(int width, std::vector<std::string> answers,
                                 const std::vector<PuzzleAnswerData>* records, Random& random) const;

    /// One bounded attempt in the given order: the placed answers, or nothing when some answer could not be placed.
    std::optional<PuzzleAnswerMap> GetNewPuzzleLayout(int widthMaxNum, const std::vector<std::string>& answers,
                                                      const std::vector<PuzzleAnswerData>* notFindAnswer,
                                                      Random& random, int budget) const;

    /// Lets the wall fall into the place of a found answer and closes empty columns; true when any letter moved or
    /// the wall lost columns at its right. The open answers' records get their new cells.
    bool DropNewPuzzleLayout(const PuzzleAnswerData& findAnswer, std::vector<PuzzleAnswerData>& notFindAnswer) const;

private:
    /// The tables of one call.
    class Board;
};

}  // namespace lumi::SwipeGame
