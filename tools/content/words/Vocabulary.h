#pragma once

#include "words/Dictionary.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lumi::content {

inline constexpr std::size_t kShortestAnswer = 3;
inline constexpr std::size_t kLargestWheel = 7;

/// How readily a player thinks of a word.
enum class Familiarity { Everyday, Common, Known };

struct Answer {
    std::string word;
    Familiarity familiarity;
    Form form;                           ///< In its commonest reading.
    std::vector<std::string> singulars;  ///< The words it is a plural or an -s form of.

    bool IsSForm() const { return form == Form::Plural || form == Form::Present; }
    bool IsPluralOf(const Answer& other) const;
};

/// The letters of a word in alphabetical order, which is the same for all its anagrams.
std::string SortedLetters(std::string word);

/// The words that a crossword may ask for.
class Vocabulary {
public:
    using Anagrams = std::map<std::string, std::vector<Answer>>;

    /// Reads everyday.txt, uncommon.txt and obscure.txt in the folder words below `assets`.
    Vocabulary(const Lexicon& lexicon, const Dictionary& dictionary, const std::filesystem::path& assets);

    /// Keyed by `SortedLetters`.
    const Anagrams& ByLetters() const { return m_ByLetters; }

    /// Null for a word that may not be an answer.
    const Answer* Find(const std::string& word) const;

    /// Every answer that can be swiped on a wheel of these sorted letters.
    std::vector<const Answer*> SpelledBy(const std::string& letters) const;

private:
    Anagrams m_ByLetters;
};

}  // namespace lumi::content
