#pragma once

#include "common/Lexicon.h"
#include "common/Random.h"
#include "events/Themes.h"

#include <deque>
#include <set>
#include <string_view>
#include <vector>

namespace lumi::content {

/// What a level asks of its words.
struct WordRequest {
    int count = 0;
    int longest = 0;
    int leastLetters = 0;
    int mostLetters = 0;
    bool commonOnly = false;
    bool palindromes = true;
};

/// Deals the words of one mode's levels. The themes come round in shuffled order, so each gets its turn and none
/// returns soon, and no set of words is dealt twice.
class Dealer {
public:
    /// Keeps references to `themes` and `lexicon`.
    Dealer(std::string_view mode, const std::vector<Theme>& themes, const Lexicon& lexicon);

    Theme Deal(const WordRequest& request);

    /// Counts a hand-written level as dealt.
    void Remember(const Theme& level);

private:
    Words Candidates(const Theme& theme, const WordRequest& request) const;
    Words DrawFreshSet(Words candidates, const WordRequest& request);

    const std::vector<Theme>& m_Themes;
    const Lexicon& m_Lexicon;
    Random m_Random;
    std::vector<const Theme*> m_Round;
    std::deque<std::string> m_RecentTitles;
    std::set<std::set<std::string>> m_Dealt;
};

}  // namespace lumi::content
