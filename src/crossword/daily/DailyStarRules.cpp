/*
 * Decides from a plain list of board words which word carries the star, whether a completed word
 * earns it and whether it moves on. The chosen word is returned as a pointer into the caller's
 * list, so that list must outlive it and stay unchanged meanwhile.
 */
#include "crossword/daily/DailyStarRules.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace lumi::DailyStarRules {

bool BoardWord::IsComplete() const {
    // A word with an empty `shown` counts as complete, so it is never chosen.
    return std::ranges::all_of(shown, [](bool isShown) { return isShown; });
}

bool BoardWord::HasShownLetter() const {
    return std::ranges::any_of(shown, [](bool isShown) { return isShown; });
}

bool BoardWord::Contains(IntVector2 cell) const {
    return std::ranges::find(cells, cell) != cells.end();
}

std::optional<IntVector2> BoardWord::FirstHidden() const {
    for (std::size_t i = 0; i < cells.size() && i < shown.size(); ++i) {
        if (!shown[i]) return cells[i];
    }
    return {};
}

const BoardWord* ChooseStarWord(const std::vector<BoardWord>& words, const std::string& current, Random& random) {
    const auto open = [](const BoardWord& word) { return !word.IsComplete(); };
    const auto kept = std::ranges::find(words, current, &BoardWord::answer);
    // The current word stays even when a shorter one is open.
    if (!current.empty() && kept != words.end() && open(*kept)) return &*kept;

    const BoardWord* shortest = nullptr;
    for (const BoardWord& word : words) {
        // The strict comparison keeps the first of equally short words.
        if (open(word) && word.HasShownLetter() && (!shortest || word.cells.size() < shortest->cells.size())) {
            shortest = &word;
        }
    }
    if (shortest) return shortest;
    std::vector<const BoardWord*> all;
    for (const BoardWord& word : words) {
        if (open(word)) all.push_back(&word);
    }
    return all.empty() ? nullptr : random.Pick(all);
}

bool EarnsStar(const BoardWord& completed, IntVector2 starCell) {
    return completed.Contains(starCell);
}

bool MovesOn(const std::vector<BoardWord>& words, const std::string& starWord, IntVector2 starCell) {
    const auto star = std::ranges::find(words, starWord, &BoardWord::answer);
    // A star word that is not on the board, or is already complete, has no next letter to move to.
    if (star == words.end() || star->IsComplete()) return false;
    // If the crossing word is complete, `EarnsStar` holds for it, so the letter brings a star
    // instead of a move.
    return std::ranges::none_of(words, [&](const BoardWord& word) {
        return word.answer != starWord && word.Contains(starCell) && word.IsComplete();
    });
}

}  // namespace lumi::DailyStarRules
