/*
 * Picks a theme and then a set of its words that meets a level's request. Deal takes themes from a
 * shuffled round, Candidates drops unsuitable words, and DrawFreshSet tries random selections of
 * the rest. Remember records each result, and both the title check in Deal and the set check in
 * DrawFreshSet rely on that record.
 */
#include "events/Dealer.h"

#include "common/Maker.h"

#include <algorithm>

namespace lumi::content {
namespace {

constexpr std::size_t kThemeRestLevels = 40;
constexpr int kDrawsPerTheme = 60;
constexpr int kCommonSize = 35;

std::string Reversed(const std::string& word) {
    return {word.rbegin(), word.rend()};
}

/// RAIN beside RAINBOW, or TOP beside POT, could be traced on the other's letters.
bool Clash(const std::string& a, const std::string& b) {
    // With equal lengths either may count as the shorter, and the test then finds equal or
    // mirrored words.
    const auto& [shorter, longer] = a.size() < b.size() ? std::tie(a, b) : std::tie(b, a);
    return longer.find(shorter) != longer.npos || longer.find(Reversed(shorter)) != longer.npos;
}

}  // namespace

Dealer::Dealer(std::string_view mode, const std::vector<Theme>& themes, const Lexicon& lexicon)
    : m_Themes(themes), m_Lexicon(lexicon), m_Random(mode) {}

Theme Dealer::Deal(const WordRequest& request) {
    // Two rounds' worth of turns hold one whole round.
    for (std::size_t turn = 0; turn < 2 * m_Themes.size(); ++turn) {
        if (m_Round.empty()) {
            // The round holds pointers into the caller's vector, which must therefore stay alive
            // and unmoved as long as the dealer.
            for (const auto& theme : m_Themes) m_Round.push_back(&theme);
            m_Random.Shuffle(m_Round);
        }
        const Theme& theme = *m_Round.back();
        m_Round.pop_back();
        // A resting theme loses its turn for this round, as it has already been popped.
        if (std::ranges::count(m_RecentTitles, theme.title) > 0) continue;

        if (Theme level{theme.title, DrawFreshSet(Candidates(theme, request), request)}; !level.words.empty()) {
            Remember(level);
            return level;
        }
    }
    Fail("no theme has {} more words of {} to {} letters in all", request.count, request.leastLetters,
         request.mostLetters);
}

void Dealer::Remember(const Theme& level) {
    // A set ignores order, so SLOW, JAM and JAM, SLOW count as the same words.
    m_Dealt.emplace(level.words.begin(), level.words.end());
    m_RecentTitles.push_back(level.title);
    // The 41st title pushes out the oldest, so a theme rests for 40 levels.
    if (m_RecentTitles.size() > kThemeRestLevels) m_RecentTitles.pop_front();
}

Words Dealer::Candidates(const Theme& theme, const WordRequest& request) const {
    Words words = theme.words;
    std::erase_if(words, [&](const std::string& word) {
        return std::ssize(word) > request.longest || (request.commonOnly && m_Lexicon.SizeOf(word) > kCommonSize) ||
               (!request.palindromes && word == Reversed(word));
    });
    return words;
}

Words Dealer::DrawFreshSet(Words candidates, const WordRequest& request) {
    for (int draw = 0; draw < kDrawsPerTheme; ++draw) {
        // Words are taken greedily in shuffled order, so a new shuffle can succeed where an early
        // pick blocked too many others.
        m_Random.Shuffle(candidates);
        Words words;
        for (const auto& word : candidates) {
            const auto clashes = [&word](const std::string& taken) { return Clash(word, taken); };
            if (std::ssize(words) < request.count && std::ranges::none_of(words, clashes)) words.push_back(word);
        }
        const int letters = CountLetters(words);
        if (std::ssize(words) == request.count && letters >= request.leastLetters && letters <= request.mostLetters &&
            !m_Dealt.contains({words.begin(), words.end()})) {
            return words;
        }
    }
    // No words tells Deal to go on to the next theme.
    return {};
}

}  // namespace lumi::content
