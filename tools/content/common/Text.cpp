/*
 * Trims, splits, changes case and checks letters for the code that reads word lists. Split passes
 * each piece through Trim, which returns a view into the caller's text, and then copies it.
 */
#include "common/Text.h"

#include <algorithm>
#include <cctype>

namespace lumi::content {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which min turns into the end of the
        // text, so the last piece is kept too.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.emplace_back(piece);
        }
        start = end + 1;
    }
    return pieces;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    // Taking the letter as unsigned char matters: toupper is undefined for negative values.
    std::ranges::transform(result, result.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return result;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return result;
}

bool IsLowerWord(std::string_view text) {
    // all_of is true for an empty range, hence the separate test.
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace lumi::content
