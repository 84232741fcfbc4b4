/*
 * Builds a word search level from its text and checks it on the way. ReadLevel splits the text,
 * stores the mode, fills the grid, then walks each answer across it, and what no answer touches
 * becomes filler. That order matters, because ReadAnswer needs both the mode and the letters in
 * place. A failure at any step makes the constructor throw away the half-filled level.
 */
#include "data/levels/SearchLevel.h"

#include <algorithm>
#include <set>

#include "engine/core/Strings.h"

namespace lumi::SearchGame {
namespace {

// Both tables are indexed by the number of a Direction, so their order must match the enum. A step
// is (row, column): S is {1, 0}, one row down, with the angle -90.
constexpr IntVector2 kSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr float kAngles[] = {0, -45, -90, -135, 180, 135, 90, 45};

// ParseDirection casts any number without a check, so one outside the table, such as 9, is treated
// here as E.
std::size_t IndexOf(Direction direction) {
    const auto index = static_cast<std::size_t>(direction);
    return index < std::size(kSteps) ? index : 0;
}

std::optional<Direction> ParseDirection(std::string_view text) {
    if (const auto number = ParseInt(text)) return static_cast<Direction>(*number);
    return ParseEnum<Direction>(text);
}

// In hidden mode the mark "1" leaves the word readable and any other mark stars it whole. In coin
// mode the mark is the pattern itself: "C*T" fits CAT, while "C*" does not and the word shows in
// full.
std::string ShownForm(const std::string& word, int mode, const std::string& mark) {
    if (mode == PuzzleLevel::kHiddenWords && mark != "1") return PuzzleLevel::GetHideString(word.size());
    if (mode == PuzzleLevel::kCoinLetters && PuzzleLevel::CheckIsAnswer(mark, word)) return mark;
    return word;
}

bool ReadGrid(std::string_view text, PuzzleLevel& level) {
    const auto rows = SplitNonEmpty(ToUpper(text), '-');
    if (rows.empty()) return false;
    // The first row sets the width, and a row of another length fails the level.
    // "CATS-OXEU-WBZN-QRDV" gives 4 by 4.
    level.Size = IntVector2(rows.size(), rows.front().size());
    for (int row = 0; row < level.Size.x; ++row) {
        if (rows[row].size() != rows.front().size()) return false;
        for (int column = 0; column < level.Size.y; ++column) {
            level.AllLetterDataDic.Add({row, column}, {{row, column}, rows[row][column]});
        }
    }
    return true;
}

/// Reads "CAT|0,0|E" with its optional mark. An entry with too few parts is passed over; a wrong one gives false.
bool ReadAnswer(std::string_view entry, PuzzleLevel& level) {
    const auto parts = SplitNonEmpty(entry, '|');
    if (parts.size() < 3) return true;
    const auto position = SplitNonEmpty(parts[1], ',');
    if (position.size() < 2) return true;

    const auto row = ParseInt(position[0]);
    const auto column = ParseInt(position[1]);
    const auto direction = ParseDirection(parts[2]);
    if (!row || !column || !direction) return false;

    const std::string word = ToUpper(parts[0]);
    AnswerData answer{word, *direction, {}, parts.size() > 3 ? ShownForm(word, level.m_ModeState, parts[3]) : word};
    IntVector2 cell(*row, *column);
    // Each letter must match the grid: SUN from 0,3 going S reads (0,3), (1,3) and (2,3). A word
    // that runs off the grid fails because its cell is not found.
    for (const char letter : word) {
        const LetterData* found = level.AllLetterDataDic.Find(cell);
        if (!found || found->Letter != letter) return false;
        answer.LetterDatas.push_back(cell);
        cell += PuzzleLevel::GetDirectionAddVector(*direction);
    }
    return level.AllAnswerDataDic.Add(word, std::move(answer));
}

// Answers may cross, and the set counts a shared cell once.
void ListFillers(PuzzleLevel& level) {
    std::set<IntVector2> answerCells;
    for (const auto& [word, answer] : level.AllAnswerDataDic) {
        answerCells.insert(answer.LetterDatas.begin(), answer.LetterDatas.end());
    }
    for (const auto& [cell, letter] : level.AllLetterDataDic) {
        if (!answerCells.contains(cell)) level.RemainLetterDataList.push_back(letter);
    }
}

bool ReadLevel(std::string_view text, PuzzleLevel& level) {
    const auto pieces = SplitNonEmpty(text, '#');
    if (pieces.size() < 4) return false;
    const auto number = ParseInt(pieces[0]);
    const auto mode = ParseInt(pieces[2]);
    // A third piece that is no number means the mode was left out, so the answers move up from
    // index 3 to 2 and the grid follows them.
    const std::size_t answersAt = mode ? 3 : 2;
    if (!number || answersAt + 1 >= pieces.size()) return false;

    level.level = *number;
    level.themeString = pieces[1];
    level.m_ModeState = mode.value_or(PuzzleLevel::kPlain);
    if (!ReadGrid(pieces[answersAt + 1], level)) return false;
    for (const std::string& entry : SplitNonEmpty(pieces[answersAt], '-')) {
        if (!ReadAnswer(entry, level)) return false;
    }
    ListFillers(level);
    return true;
}

}  // namespace

PuzzleLevel::PuzzleLevel(std::string_view text) {
    if (!ReadLevel(text, *this)) *this = {};
}

IntVector2 PuzzleLevel::GetDirectionAddVector(Direction direction) {
    return kSteps[IndexOf(direction)];
}

float PuzzleLevel::GetDirectionEuler(Direction direction, bool& isStraight) {
    // Even indexes are E, S, W and N; odd ones are the diagonals.
    isStraight = IndexOf(direction) % 2 == 0;
    return kAngles[IndexOf(direction)];
}

// Texts of different length never match, and a star counts only on the shown side.
bool PuzzleLevel::CheckIsAnswer(std::string_view showAnswer, std::string_view answer) {
    return std::ranges::equal(showAnswer, answer, [](char shown, char real) { return shown == real || shown == '*'; });
}

}  // namespace lumi::SearchGame
