/*
 * Turns a folder of text files into a list of themes whose titles differ and whose words the
 * lexicon accepts. A bad title stops the reading at once, while objections to words are gathered
 * over all files and reported together. The minimum counts are checked last, so they are judged on
 * words that passed.
 */
#include "events/Themes.h"

#include "common/Files.h"
#include "common/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumi::content {
namespace {

constexpr std::size_t kLeastThemes = 150;
constexpr std::size_t kLeastWords = 20;
constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestTitle = 18;

std::string ReadTitle(const AssetLine& line, const std::vector<Theme>& earlier) {
    // The caller has seen the '[', so the text is not empty. For a lone "[" the length wraps to a
    // huge value, but substr then yields an empty title, which is refused below.
    auto title = line.text.substr(1, line.text.size() - 2);
    // A word-search level is a text whose pieces are parted by '#'.
    if (!line.text.ends_with(']') || title.empty() || title.size() > kLongestTitle || title.find('#') != title.npos) {
        line.Fail("a title is 1 to {} characters in square brackets, without '#'", kLongestTitle);
    }
    // `earlier` holds the themes of the files read before as well, so titles must differ across
    // the whole folder.
    if (std::ranges::count(earlier, title, &Theme::title) > 0) line.Fail("a second theme is called {}", title);
    return title;
}

/// Why `word` cannot join `theme`, or nothing.
const char* Objection(const std::string& word, const Theme& theme, const Lexicon& lexicon) {
    if (word.size() < kShortestWord) return "is too short";
    if (!lexicon.SizeOf(word)) return "is not in the lexicon";
    if (!lexicon.MayBeAnswer(word)) return "may never be an answer";
    // Finds repeats only because the caller adds words one by one, after asking about each.
    if (std::ranges::count(theme.words, word) > 0) return "is in its theme twice";
    return nullptr;
}

}  // namespace

std::vector<Theme> ReadThemes(const std::filesystem::path& folder, const Lexicon& lexicon) {
    std::vector<Theme> themes;
    std::vector<std::string> faults;
    for (const auto& file : ListFiles(folder, ".txt")) {
        const std::size_t themesBefore = themes.size();
        for (const auto& line : ReadAsset(file)) {
            if (line.text.starts_with('[')) {
                themes.push_back({ReadTitle(line, themes), {}});
                continue;
            }
            // Comparing with the count at the start of the file keeps words from joining the last
            // theme of the previous file. It also guarantees that `themes.back()` exists below.
            if (themes.size() == themesBefore) line.Fail("words stand before the first [Title]");
            for (const auto& word : Split(Upper(line.text))) {
                if (const char* objection = Objection(word, themes.back(), lexicon)) {
                    faults.push_back(fmt::format("{}: {} {}", line.place, word, objection));
                }
                // A refused word is added too. That does no harm, since a single fault ends the
                // function before the list is returned.
                themes.back().words.push_back(word);
            }
        }
    }
    if (!faults.empty()) Fail("{}", fmt::join(faults, "\n"));

    for (const auto& theme : themes) {
        if (theme.words.size() < kLeastWords) Fail("the theme {} has fewer than {} words", theme.title, kLeastWords);
    }
    if (themes.size() < kLeastThemes) Fail("{} holds fewer than {} themes", folder.string(), kLeastThemes);
    return themes;
}

int CountLetters(const Words& words) {
    std::size_t letters = 0;
    for (const auto& word : words) letters += word.size();
    return static_cast<int>(letters);
}

}  // namespace lumi::content
