/*
 * Loads the WordNet database files into tables in memory, so that later lookups are plain map
 * searches. The constructor reads the use counts and the noun data first, then handles the parts
 * of speech in parallel: an index line leads to byte offsets in a data file, Synset parses the
 * line at such an offset, and SenseOf turns it into a Sense. The files are searched in lower case
 * but the finished tables are keyed in upper case, so callers must ask in upper case.
 */
#include "words/WordNet.h"

#include "common/Files.h"
#include "common/Text.h"

#include <algorithm>
#include <optional>

namespace lumi::content {
namespace {

// Indexed by the value of PartOfSpeech, as is kFileNames, so both must keep the order of the enum.
constexpr std::array<std::string_view, 4> kPartNames = {"noun", "verb", "adjective", "adverb"};
constexpr std::array<std::string_view, 4> kFileNames = {"noun", "verb", "adj", "adv"};
constexpr std::array<std::string_view, 3> kAbusiveUsages = {"obscenity", "ethnic_slur", "disparagement"};
constexpr int kHexadecimal = 16;

/// Keyed by `UsesKey`.
using UseCounts = std::unordered_map<std::string, int>;

std::string ReadDatabaseFile(std::string_view name) {
    return ReadPackageFile(std::filesystem::path(LUMIVANE_WORDNET_DIR) / name, "wordnet-base");
}

std::string UsesKey(std::string_view word, std::size_t part, std::size_t senseNumber) {
    return fmt::format("{} {} {}", word, part, senseNumber);
}

/// Lines read "dog%1:05:00:: 1 42": the word, its part of speech from 1, the sense's number and its count.
UseCounts ReadUseCounts() {
    // The digit 5 shares the adjectives' slot; the others drop by one, so '1' gives 0 for Noun and
    // '4' gives 3 for Adverb.
    constexpr char kSatelliteAdjective = '5';
    UseCounts counts;
    for (const auto& line : Split(ReadDatabaseFile("cntlist.rev"), "\n")) {
        const auto fields = Split(line, "% ");
        const char digit = fields.at(1)[0];
        const auto part = digit == kSatelliteAdjective ? static_cast<int>(PartOfSpeech::Adjective) : digit - '1';
        counts[UsesKey(fields[0], part, std::stoul(fields.at(2)))] += std::stoi(fields.at(3));
    }
    return counts;
}

/// A line of a data file, which is addressed by its byte offset: "offset file type count (word id)... count
/// (symbol offset type words)... | gloss".
struct Synset {
    static constexpr std::size_t kWordCountField = 3;
    static constexpr std::size_t kPointerFields = 4;

    // The gloss stays a view into `data`, which must therefore outlive the Synset; the words and
    // offsets are copies.
    Synset(std::string_view data, const std::string& offset) {
        auto line = data.substr(std::stoul(offset));
        line = line.substr(0, line.find('\n'));
        const auto bar = line.find('|');
        gloss = line.substr(bar + 1);
        // The gloss `a young dog; "the pup barked"` is cut at the first quote and then loses its
        // trailing separators, leaving `a young dog`. Without a quote it stays whole.
        gloss = gloss.substr(0, gloss.find('"'));
        gloss = Trim(gloss.substr(0, gloss.find_last_not_of(" ;:,(") + 1));

        const auto fields = Split(line.substr(0, bar));
        auto field = fields.begin() + kWordCountField;
        // This count is hexadecimal, so 0a means ten words, while the pointer count below is
        // decimal. An id follows each word, hence the step of two.
        for (int left = std::stoi(*field++, nullptr, kHexadecimal); left > 0; --left, field += 2) {
            words.push_back(field->substr(0, field->find('(')));
        }
        for (int left = std::stoi(*field++); left > 0; --left, field += kPointerFields) {
            if (field[0] == ";u") {
                // The first two digits of the last field number the word that the usage applies
                // to: 0200 gives 2 and 0000 gives 0.
                usages.push_back({field[1], std::stoul(field[3].substr(0, 2), nullptr, kHexadecimal)});
            }
        }
    }

    struct Usage {
        std::string nounOffset;
        std::size_t wordNumber;  ///< From 1; 0 stands for all the words.
    };

    std::string_view gloss;
    std::vector<std::string> words;
    std::vector<Usage> usages;
};

/// None when the synset spells the word with a capital.
std::optional<Sense> SenseOf(const std::string& word, const Synset& synset, std::string_view nounData) {
    const std::size_t wordNumber = std::ranges::find(synset.words, word) - synset.words.begin() + 1;
    if (wordNumber > synset.words.size()) {
        return std::nullopt;
    }
    Sense sense{.gloss = std::string(synset.gloss)};
    std::ranges::transform(synset.words, std::back_inserter(sense.synonyms), Upper);
    sense.isAbusive = std::ranges::any_of(synset.usages, [&](const Synset::Usage& usage) {
        // A usage that names another word of the synset is passed over, so one slur does not mark
        // its synonyms.
        return (usage.wordNumber == 0 || usage.wordNumber == wordNumber) &&
               std::ranges::count(kAbusiveUsages, Synset(nounData, usage.nounOffset).words.front()) > 0;
    });
    return sense;
}

template <class Map>
const typename Map::mapped_type& ListOf(const Map& lists, const std::string& word) {
    static const typename Map::mapped_type kNone;
    const auto found = lists.find(word);
    return found == lists.end() ? kNone : found->second;
}

}  // namespace

std::string_view NameOf(PartOfSpeech part) {
    return kPartNames[static_cast<std::size_t>(part)];
}

WordNet::WordNet() {
    const auto useCounts = ReadUseCounts();
    const auto nounData = ReadDatabaseFile("data.noun");

    // Each call writes to its own `part` of the member arrays and just reads useCounts and
    // nounData, so no lock is needed.
    ParallelFor(kPartsOfSpeech.size(), [&](std::size_t part) {
        const auto data = ReadDatabaseFile(fmt::format("data.{}", kFileNames[part]));
        // An index line opens with the word, its part of speech and a count, and ends with that many offsets.
        for (const auto& line : Split(ReadDatabaseFile(fmt::format("index.{}", kFileNames[part])), "\n")) {
            const auto fields = Split(line);
            const auto& word = fields[0];
            const std::size_t count = IsLowerWord(word) ? std::stoul(fields.at(2)) : 0;
            for (std::size_t index = 0; index < count; ++index) {
                // With 12 fields and a count of 3, the offsets are fields 9 to 11.
                if (auto sense = SenseOf(word, Synset(data, fields.at(fields.size() - count + index)), nounData)) {
                    // The number is the place in the index line, so a sense that SenseOf skips
                    // still uses one up and the later senses keep matching their counts.
                    const auto uses = useCounts.find(UsesKey(word, part, index + 1));
                    sense->uses = uses == useCounts.end() ? 0 : uses->second;
                    m_Senses[part][Upper(word)].push_back(std::move(*sense));
                }
            }
        }
        for (const auto& line : Split(ReadDatabaseFile(fmt::format("{}.exc", kFileNames[part])), "\n")) {
            const auto words = Split(Upper(line));
            auto& bases = m_IrregularBases[part][words[0]];
            bases.insert(bases.end(), words.begin() + 1, words.end());
        }
    });
}

const std::vector<Sense>& WordNet::SensesOf(const std::string& word, PartOfSpeech part) const {
    return ListOf(m_Senses[static_cast<std::size_t>(part)], word);
}

const std::vector<std::string>& WordNet::IrregularBasesOf(const std::string& word, PartOfSpeech part) const {
    return ListOf(m_IrregularBases[static_cast<std::size_t>(part)], word);
}

}  // namespace lumi::content
