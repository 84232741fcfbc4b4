#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumi::content {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

inline constexpr std::array kPartsOfSpeech = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                              PartOfSpeech::Adverb};

std::string_view NameOf(PartOfSpeech part);

/// One meaning of a word.
struct Sense {
    std::string gloss;                  ///< Without its example sentences.
    std::vector<std::string> synonyms;  ///< In upper case, the word itself among them.
    int uses = 0;                       ///< How often it occurs in WordNet's sample of written English.
    bool isAbusive = false;             ///< Marked as an obscenity, a slur or a disparagement.
};

/// The single words of the installed WordNet, in upper case, without the senses that are proper names.
class WordNet {
public:
    WordNet();

    /// Commonest first.
    const std::vector<Sense>& SensesOf(const std::string& word, PartOfSpeech part) const;

    /// The words of which `word` is an irregular form: MOUSE for MICE.
    const std::vector<std::string>& IrregularBasesOf(const std::string& word, PartOfSpeech part) const;

private:
    template <class Item>
    using ByPartAndWord = std::array<std::unordered_map<std::string, std::vector<Item>>, kPartsOfSpeech.size()>;

    ByPartAndWord<Sense> m_Senses;
    ByPartAndWord<std::string> m_IrregularBases;
};

}  // namespace lumi::content
