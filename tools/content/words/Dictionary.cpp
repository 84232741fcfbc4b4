/*
 * Builds the game's dictionary by giving each lexicon word of a suitable length an entry. Definer
 * collects the word's possible readings, finds senses for each among the hand-written ones and
 * WordNet's, filters and ranks them, and joins the leading ones into one text. BuildDictionary
 * runs Definer over the words, then decides what an empty definition means: a rare word is
 * dropped, a common one stops the build. The Definer is filled in its constructor and only read
 * afterwards, so the words can be defined independently.
 */
#include "words/Dictionary.h"

#include "common/Files.h"
#include "common/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace lumi::content {
namespace {

constexpr std::size_t kMaxSenses = 5;
// Limits both the words that get an entry and, in IsPlausible, the base words that an inflection
// may come from.
constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestWord = 14;
constexpr std::size_t kFewestWords = 40'000;
constexpr int kAlwaysDefinedSize = 20;

/// A base word's uses are shared among about this many forms.
constexpr int kFormsPerBase = 4;
/// Puts a sense before nearly all of WordNet's.
constexpr int kFirstSenseUses = 1000;

bool HoldsAny(std::string_view text, const std::vector<AssetLine>& phrases) {
    return std::ranges::any_of(phrases,
                               [text](auto& phrase) { return text.find(phrase.text) != std::string_view::npos; });
}

// A base form with 10 uses weighs 40 and so ranks above an inflected form whose base has 30.
int Weight(const Meaning& meaning, int uses) {
    return meaning.reading.form == Form::Base ? uses * kFormsPerBase : uses;
}

/// Gives every meaning its first sense, and the places that remain to the commonest of the other senses.
std::vector<std::string> SenseLines(const std::vector<Meaning>& meanings, std::size_t places) {
    std::vector<std::size_t> shown(meanings.size());
    // Tuples compare from left to right: a meaning with senses left beats one without, then one
    // not yet shown beats one that is, and only then does the weight of the next sense count. Of
    // two meanings weighing 40 and 12, each gets a place before either gets a second.
    const auto claim = [&](std::size_t index) {
        const auto& senses = meanings[index].senses;
        const bool hasMore = shown[index] < senses.size();
        return std::tuple(hasMore, shown[index] == 0, hasMore ? Weight(meanings[index], senses[shown[index]].uses) : 0);
    };
    for (; places > 0 && !meanings.empty(); --places) {
        std::size_t best = 0;
        for (std::size_t index = 1; index < meanings.size(); ++index) {
            // A tie keeps the earlier meaning, which is the commoner one, as MeaningsOf has sorted
            // them.
            best = claim(index) > claim(best) ? index : best;
        }
        // Once every sense is shown, the places left over change nothing.
        shown[best] = std::min(shown[best] + 1, meanings[best].senses.size());
    }

    std::vector<std::string> lines;
    for (std::size_t index = 0; index < meanings.size(); ++index) {
        const auto& [reading, senses] = meanings[index];
        for (std::size_t sense = 0; sense < shown[index]; ++sense) {
            const bool namesBase = reading.form != Form::Base && sense == 0;
            const auto lead = namesBase ? fmt::format("{} of {}: ", NameOf(reading.form), Lower(reading.base)) : "";
            lines.push_back(fmt::format("({}) {}{}", NameOf(reading.part), lead, senses[sense].gloss));
        }
    }
    return lines;
}

/// Writes the entry of one word after another.
class Definer {
public:
    Definer(const Lexicon& lexicon, const std::filesystem::path& assets)
        : m_Lexicon(lexicon),
          m_AbusivePhrases(ReadAsset(assets / "words/abusive_senses.txt")),
          m_CoarsePhrases(ReadAsset(assets / "words/coarse_senses.txt")) {
        // Both files add to the same lists, so for a word in both, the senses from this one come
        // first.
        ReadHandWritten(assets / "words/first_senses.txt", kFirstSenseUses);
        ReadHandWritten(assets / "words/definitions.txt", 0);
    }

    Entry Define(const std::string& word) const {
        Entry entry{.meanings = MeaningsOf(word)};
        auto lines = GrammarLines(word);
        // Grammar lines take their places first: two of them leave three for other senses. The
        // inner min keeps the unsigned subtraction from wrapping round.
        const auto senseLines = SenseLines(entry.meanings, kMaxSenses - std::min(lines.size(), kMaxSenses));
        lines.insert(lines.end(), senseLines.begin(), senseLines.end());
        entry.definition = fmt::format("{}", fmt::join(lines, "###"));
        // WordNet opens its quotations with a backtick.
        std::ranges::replace(entry.definition, '`', '\'');
        return entry;
    }

private:
    struct Written {
        std::string part;
        std::string gloss;
        int uses;
    };

    void ReadHandWritten(const std::filesystem::path& path, int uses) {
        for (const auto& line : ReadAsset(path)) {
            const auto open = line.text.find(" (");
            const auto close = line.text.find(") ");
            // A missing " (" gives npos, which is greater than any close, so only close needs a
            // test of its own. In "of (preposition) ..." open is 2 and close is 15, which makes
            // the part 11 characters long.
            if (close == std::string::npos || open > close || !IsLowerWord(line.text.substr(0, open))) {
                line.Fail("expected: word (part of speech) definition");
            }
            const auto word = Upper(line.text.substr(0, open));
            if (!m_Lexicon.SizeOf(word)) {
                line.Fail("{} is not in the word lists", word);
            }
            m_HandWritten[word].push_back(
                {line.text.substr(open + 2, close - open - 2), line.text.substr(close + 2), uses});
        }
    }

    std::vector<Written> HandWritten(const std::string& word) const {
        const auto found = m_HandWritten.find(word);
        return found == m_HandWritten.end() ? std::vector<Written>{} : found->second;
    }

    /// The hand-written senses that do not inflect: those of pronouns, prepositions and the like.
    std::vector<std::string> GrammarLines(const std::string& word) const {
        std::vector<std::string> lines;
        for (const auto& written : HandWritten(word)) {
            if (std::ranges::none_of(kPartsOfSpeech, [&](PartOfSpeech part) { return NameOf(part) == written.part; })) {
                lines.push_back(fmt::format("({}) {}", written.part, written.gloss));
            }
        }
        return lines;
    }

    bool IsOffensive(const Sense& sense) const {
        const auto isSlur = [this](const std::string& word) {
            // The gloss is cut into whole words first, and only those that pass IsLowerWord are
            // put in upper case and matched.
            return IsLowerWord(word) && m_Lexicon.Offensive().Matches(Upper(word));
        };
        return sense.isAbusive || HoldsAny(sense.gloss, m_AbusivePhrases) ||
               std::ranges::any_of(Split(sense.gloss, " ,;:()`'-"), isSlur);
    }

    /// Such a sense is shown only for a word that means nothing else.
    bool IsCoarse(const Sense& sense) const {
        const auto isObscene = [this](const std::string& word) { return m_Lexicon.Offensive().Matches(word); };
        return HoldsAny(sense.gloss, m_CoarsePhrases) || std::ranges::any_of(sense.synonyms, isObscene);
    }

    std::vector<Sense> SensesOf(const Reading& reading) const {
        std::vector<Sense> senses;
        // Hand-written senses go ahead of WordNet's whatever their uses, and skip the test for
        // offensive ones. Their uses count only when meanings compete for rank and places.
        for (const auto& written : HandWritten(reading.base)) {
            if (written.part == NameOf(reading.part)) {
                senses.push_back({.gloss = written.gloss, .uses = written.uses});
            }
        }
        std::ranges::copy_if(m_WordNet.SensesOf(reading.base, reading.part), std::back_inserter(senses),
                             [this](const Sense& sense) { return !IsOffensive(sense); });
        return senses;
    }

    /// Tells a real inflection from a look-alike: OFFER is no comparative, as there is no OFFEST.
    bool IsPlausible(const std::string& word, const Reading& reading) const {
        if (!m_Lexicon.SizeOf(reading.base)) {
            return false;
        }
        if (!m_WordNet.IrregularBasesOf(word, reading.part).empty()) {
            return true;
        }
        const auto swapEnding = [&](std::size_t length, const char* ending) {
            // The word must have at least as many letters as are cut off, which the shortest
            // length in BuildDictionary ensures. BIGGER loses 2 letters and becomes BIGGEST;
            // BIGGEST loses 3 and becomes BIGGER.
            return m_Lexicon.SizeOf(word.substr(0, word.size() - length) + ending).has_value();
        };
        switch (reading.form) {
            case Form::Comparative:
                return swapEnding(2, "EST");
            case Form::Superlative:
                return swapEnding(3, "ER");
            default:
                // A base of two letters counts only as a verb, so GO can stand behind GOING.
                return reading.base.size() >= kShortestWord || reading.part == PartOfSpeech::Verb;
        }
    }

    std::vector<Meaning> MeaningsOf(const std::string& word) const {
        std::vector<Meaning> meanings;
        const auto add = [&](const Reading& reading) { meanings.push_back({reading, SensesOf(reading)}); };
        // The word itself is tried as every part of speech without a plausibility test; parts for
        // which it has no senses drop out below.
        for (const auto part : kPartsOfSpeech) {
            add({word, part, Form::Base});
        }
        for (const auto& reading : PossibleInflections(word, m_WordNet)) {
            if (IsPlausible(word, reading)) {
                add(reading);
            }
        }

        const auto isSenseless = [](const Meaning& meaning) { return meaning.senses.empty(); };
        // Coarse senses are removed from a copy, which replaces the original only if some sense is
        // left. Otherwise a word with nothing but coarse senses would end up without a definition.
        auto polite = meanings;
        for (auto& meaning : polite) {
            std::erase_if(meaning.senses, [this](const Sense& sense) { return IsCoarse(sense); });
        }
        if (!std::ranges::all_of(polite, isSenseless)) {
            meanings = std::move(polite);
        }
        std::erase_if(meanings, isSenseless);
        // Being stable, the sort leaves equal weights in the order added, with base forms before
        // inflections.
        std::ranges::stable_sort(meanings, std::greater(), [](const Meaning& one) { return Weight(one, one.Uses()); });
        return meanings;
    }

    const Lexicon& m_Lexicon;
    std::vector<AssetLine> m_AbusivePhrases;
    std::vector<AssetLine> m_CoarsePhrases;
    WordNet m_WordNet;
    std::map<std::string, std::vector<Written>> m_HandWritten;
};

}  // namespace

// Senses with 12, 5 and 1 uses add up to 18, which Weight raises to 72 for a base form; no senses
// give 0.
int Meaning::Uses() const {
    return std::transform_reduce(senses.begin(), senses.end(), 0, std::plus(), std::mem_fn(&Sense::uses));
}

Dictionary BuildDictionary(const Lexicon& lexicon, const std::filesystem::path& assets) {
    const Definer definer(lexicon, assets);

    std::vector<std::pair<std::string, Entry>> entries;
    for (const auto& [word, size] : lexicon.Words()) {
        if (word.size() >= kShortestWord && word.size() <= kLongestWord) {
            entries.emplace_back(word, Entry{});
        }
    }
    // The list has its full length by now and each call writes only the entry at its own index, so
    // the calls need no lock.
    ParallelFor(entries.size(),
                [&](std::size_t index) { entries[index].second = definer.Define(entries[index].first); });

    const WordFilter obscure(assets / "words/obscure.txt");
    Dictionary dictionary;
    std::vector<std::string> missing;
    for (auto& [word, entry] : entries) {
        if (!entry.definition.empty()) {
            dictionary.emplace(word, std::move(entry));
        } else if (lexicon.SizeOf(word) <= kAlwaysDefinedSize && !obscure.Matches(word)) {
            // A smaller size means a commoner word: at size 20 a word without a definition is
            // reported, at 21 it is left out silently. Collecting them lets one failure name them
            // all.
            missing.push_back(word);
        }
    }
    if (!missing.empty()) {
        Fail("these common words need a definition in words/definitions.txt: {}", fmt::join(missing, " "));
    }
    // Rare words drop out above without an error, so a wide loss of definitions among them would
    // show only in this count.
    if (dictionary.size() < kFewestWords) {
        Fail("the dictionary has only {} words", dictionary.size());
    }
    return dictionary;
}

}  // namespace lumi::content
