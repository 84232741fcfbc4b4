/*
 * Converts a crossword's board between its one-line text and records. The separators nest: "_"
 * parts the board, "|" the answers and "," the fields of an answer, so no answer may contain them.
 */
#include "data/levels/AnswerLayout.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace lumi {

AnswerInfo::AnswerInfo(std::string_view text) {
    const auto parts = SplitNonEmpty(text, ',');
    if (parts.size() != 4) return;
    const auto across = ParseInt(parts[1]);
    const auto row = ParseInt(parts[2]);
    const auto column = ParseInt(parts[3]);
    // The members are set only after all three numbers have been read, so a bad one leaves no
    // half-filled record.
    if (!across || !row || !column) return;
    answer = parts[0];
    isHorizontal = *across;
    firstLetterRow = *row;
    firstLetterCol = *column;
}

std::string AnswerInfo::ToString() const {
    return fmt::format("{},{},{},{}", answer, isHorizontal, firstLetterRow, firstLetterCol);
}

std::optional<AnswerLayout> AnswerLayout::GetAnswerLayout(std::string_view shortString) {
    const auto parts = SplitNonEmpty(shortString, '_');
    // The text "3_3_sun,1,0,0" gives 3, 3 and the list. The answers themselves are not checked
    // here.
    if (parts.size() != 3) return std::nullopt;
    const auto width = ParseInt(parts[0]);
    const auto height = ParseInt(parts[1]);
    if (!width || !height) return std::nullopt;
    return AnswerLayout{*width, *height, parts[2]};
}

std::string AnswerLayout::ToShortString() const {
    return fmt::format("{}_{}_{}", width, height, dataList);
}

std::vector<AnswerInfo> AnswerLayout::GetAnswerInfos() const {
    std::vector<AnswerInfo> answers;
    // A placement that cannot be read still adds an empty record, so callers may meet answers
    // without letters.
    for (const std::string& placement : SplitNonEmpty(dataList, '|')) answers.emplace_back(placement);
    return answers;
}

void AnswerLayout::SetAnswerInfos(const std::vector<AnswerInfo>& answers) {
    std::vector<std::string> placements;
    placements.reserve(answers.size());
    for (const AnswerInfo& answer : answers) placements.push_back(answer.ToString());
    dataList = Join(placements, "|");
}

}  // namespace lumi
