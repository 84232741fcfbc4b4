#pragma once

#include "common/Lexicon.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumi::content {

using Words = std::vector<std::string>;

/// A title with upper-case words that belong to it: a whole theme, or the few of its words that make one level.
struct Theme {
    std::string title;
    Words words;
};

/// Reads every file of `folder`, in which a line "[Title]" opens a theme and the lines below it list its words.
/// Fails with all the words that the lexicon would not have as answers.
std::vector<Theme> ReadThemes(const std::filesystem::path& folder, const Lexicon& lexicon);

int CountLetters(const Words& words);

}  // namespace lumi::content
