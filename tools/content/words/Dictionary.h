#pragma once

#include "common/Lexicon.h"
#include "words/Inflection.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lumi::content {

/// The senses a word has in one reading, commonest first.
struct Meaning {
    Reading reading;
    std::vector<Sense> senses;

    /// How often the base word occurs in these senses.
    int Uses() const;
};

struct Entry {
    std::string definition;         ///< Up to five senses, joined by "###".
    std::vector<Meaning> meanings;  ///< Commonest first; none for a word such as THE.
};

/// Upper-case words with their definitions.
using Dictionary = std::map<std::string, Entry>;

/// Defines the lexicon's words from WordNet and from the hand-written senses below `assets`. A rare word that neither
/// knows is left out; a common one is a failure.
Dictionary BuildDictionary(const Lexicon& lexicon, const std::filesystem::path& assets);

/// Writes the SQLite file with the table `dict_extra`.
void WriteDictionary(const Dictionary& dictionary, const std::filesystem::path& path);

}  // namespace lumi::content
