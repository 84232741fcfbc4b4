/*
 * Chooses letters to reveal by trying pickers in order of preference, each returning nothing when
 * it has no letter to offer. A hint is chosen without changing the board copy. The rocket reveals
 * each choice on that copy before making the next, so later choices see the earlier ones. Crossing
 * cells belong to several words, and revealing one updates them all.
 */
#include "crossword/level/HintPicker.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace lumi {
namespace {

constexpr int kRocketAttempts = 5;

}  // namespace

bool BoardWordState::IsRevealed(int index) const {
    return std::ranges::find(hintList, index) != hintList.end();
}

HintPicker::HintPicker(std::vector<BoardWordState> words, std::vector<IntVector2> crossings)
    : m_Words(std::move(words)), m_Crossings(std::move(crossings)) {}

// Scans in list order, so a cell shared by two words resolves to the one listed first.
std::optional<CellChoice> HintPicker::FirstCellAt(IntVector2 position) const {
    for (int word = 0; word < std::ssize(m_Words); ++word) {
        const auto& cells = m_Words[word].cells;
        const auto found = std::ranges::find(cells, position);
        if (found != cells.end()) return CellChoice{word, static_cast<int>(found - cells.begin())};
    }
    return std::nullopt;
}

std::optional<CellChoice> HintPicker::GetUnShowOverlapNoCoverCell(Random& random) const {
    std::vector<CellChoice> open;
    for (const IntVector2 position : m_Crossings) {
        const auto cell = FirstCellAt(position);
        // Checking one word is enough, because Reveal marks a shared cell in every word that
        // contains it.
        if (cell && !m_Words[cell->word].IsRevealed(cell->index)) open.push_back(*cell);
    }
    if (open.empty()) return std::nullopt;
    return random.Pick(open);
}

std::optional<CellChoice> HintPicker::GetRandomLineWordNoHintCell(bool isSort, Random& random) const {
    std::vector<int> bare;
    for (int word = 0; word < std::ssize(m_Words); ++word) {
        // A word without cells has no letter to choose, so it is left out.
        if (m_Words[word].hintList.empty() && !m_Words[word].cells.empty()) bare.push_back(word);
    }
    if (bare.empty()) return std::nullopt;
    int word = 0;
    if (isSort) {
        // Ties go to the earliest word: with lengths 5, 3 and 3 the second is taken. The letter
        // within it is still random.
        word = *std::ranges::min_element(bare, {}, [&](int w) { return m_Words[w].cells.size(); });
    } else {
        word = random.Pick(bare);
    }
    return CellChoice{word, random.Range(0, static_cast<int>(m_Words[word].cells.size()))};
}

std::optional<CellChoice> HintPicker::GetNoShowLineWordCell(Random& random) const {
    std::vector<int> open;
    for (int word = 0; word < std::ssize(m_Words); ++word) {
        // Completeness compares counts, which relies on each position standing in hintList once.
        if (!m_Words[word].IsComplete()) open.push_back(word);
    }
    if (open.empty()) return std::nullopt;
    const int word = random.Pick(open);
    std::vector<int> hidden;
    for (int index = 0; index < std::ssize(m_Words[word].cells); ++index) {
        if (!m_Words[word].IsRevealed(index)) hidden.push_back(index);
    }
    if (hidden.empty()) return std::nullopt;
    return CellChoice{word, random.Pick(hidden)};
}

std::optional<CellChoice> HintPicker::PickHint(Random& random) const {
    if (auto cell = GetUnShowOverlapNoCoverCell(random)) return cell;
    if (auto cell = GetRandomLineWordNoHintCell(true, random)) return cell;
    return GetNoShowLineWordCell(random);
}

std::vector<CellChoice> HintPicker::PickRocket(Random& random) {
    std::vector<CellChoice> picked;
    bool bareWordsLeft = true;
    for (int attempt = 0; attempt < kRocketAttempts; ++attempt) {
        std::optional<CellChoice> cell;
        // Only the first attempt looks for a crossing; the others spread over words with nothing
        // revealed.
        if (attempt == 0) cell = GetUnShowOverlapNoCoverCell(random);
        if (!cell && bareWordsLeft) {
            cell = GetRandomLineWordNoHintCell(false, random);
            // Revealing never makes a word bare again, so once this search fails it is not
            // repeated.
            bareWordsLeft = cell.has_value();
        }
        if (!cell) cell = GetNoShowLineWordCell(random);
        if (!cell) break;
        // Must precede the next attempt, or the same letter could be chosen twice.
        Reveal(*cell);
        picked.push_back(*cell);
    }
    return picked;
}

void HintPicker::Reveal(CellChoice choice) {
    // The choice must name an existing word and letter; at() throws std::out_of_range otherwise.
    BoardWordState& word = m_Words.at(choice.word);
    if (!word.IsRevealed(choice.index)) word.hintList.push_back(choice.index);
    const IntVector2 position = word.cells.at(choice.index);
    for (int other = 0; other < std::ssize(m_Words); ++other) {
        if (other == choice.word) continue;
        const auto& cells = m_Words[other].cells;
        const auto found = std::ranges::find(cells, position);
        const int index = static_cast<int>(found - cells.begin());
        // When the cell is not in this word, index equals the cell count, so the found check has
        // to come first.
        if (found != cells.end() && !m_Words[other].IsRevealed(index)) m_Words[other].hintList.push_back(index);
    }
}

bool HintPicker::HasIncompleteWord() const {
    return std::ranges::any_of(m_Words, [](const BoardWordState& word) { return !word.IsComplete(); });
}

}  // namespace lumi
