/*
 * Turns a theme's joined words into a list, keeping their order.
 */
#include "data/levels/ThemeLevel.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace lumi {

std::vector<std::string> ThemeLevel::GetAnswerList() const {
    std::vector<std::string> words;
    // Upper-casing comes before the comparison, so "cat|Cat" gives one CAT.
    for (std::string& word : SplitNonEmpty(ToUpper(answers), '|')) {
        if (std::ranges::find(words, word) == words.end()) words.push_back(std::move(word));
    }
    return words;
}

}  // namespace lumi
