#pragma once

#include "common/WordFilter.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumi::content {

/// The game's words: SCOWL's English and American lists in upper case, without names, abbreviations, slurs and
/// obscenities. A word's "size" is the smallest list that holds it: 10 for the commonest, 70 for the rarest.
class Lexicon {
public:
    using Sizes = std::map<std::string, int, std::less<>>;

    /// Reads words/offensive.txt and words/never_answers.txt below `assets`.
    explicit Lexicon(const std::filesystem::path& assets);

    const Sizes& Words() const { return m_Sizes; }
    std::optional<int> SizeOf(std::string_view word) const;

    /// Slurs and obscenities, which are no words at all.
    const WordFilter& Offensive() const { return m_Offensive; }

    /// False for what is offensive, and for real words too sexual, grim or odd to ask a player for.
    bool MayBeAnswer(std::string_view word) const;

private:
    WordFilter m_Offensive;
    WordFilter m_NeverAnswers;
    Sizes m_Sizes;
};

}  // namespace lumi::content
