#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {

/// Where one answer lies on a crossword's board. Rows count from the top, columns from the left.
struct AnswerInfo {
    std::string answer;
    int isHorizontal = 0;
    int firstLetterRow = 0;
    int firstLetterCol = 0;

    AnswerInfo() = default;
    /// Reads "sun,1,0,0"; any other form leaves the record empty.
    explicit AnswerInfo(std::string_view text);

    bool IsHorizontal() const { return isHorizontal == 1; }
    std::string ToString() const;
};

/// A crossword's board, written "3_3_sun,1,0,0|nut,0,0,2": its width, its height and its answers.
struct AnswerLayout {
    int width = 0;
    int height = 0;
    std::string dataList;

    static std::optional<AnswerLayout> GetAnswerLayout(std::string_view shortString);
    std::string ToShortString() const;

    std::vector<AnswerInfo> GetAnswerInfos() const;
    void SetAnswerInfos(const std::vector<AnswerInfo>& answers);
};

}  // namespace lumi
