/*
 * Chooses the words that may be answers, rates how familiar they are, and finds them by their
 * letters. The constructor filters the dictionary by size, word lists and natural forms, and files
 * each answer under its sorted letters. Find and SpelledBy look up the same key, so anagrams share
 * an entry. Both hand out pointers into `m_ByLetters`, which must not outlive the vocabulary.
 */
#include "words/Vocabulary.h"

#include <algorithm>
#include <set>

namespace lumi::content {
namespace {

// The largest SCOWL size of each group, itself included; a smaller size means a more familiar
// word.
constexpr int kEverydaySize = 10;
constexpr int kCommonSize = 20;
constexpr int kKnownSize = 35;

/// A word that WordNet's sample holds this often is more familiar than its SCOWL size says.
constexpr int kFrequentUses = 4;

/// The word lists inflect by rule, which makes words that nobody says: APTER, DIALINGS, CABBED. Such a form is one
/// of a part of speech that its base word is hardly used as, or of a base word that is itself no answer.
bool IsNaturalForm(const std::string& word, const Meaning& meaning, const Lexicon& lexicon,
                   const Dictionary& dictionary) {
    const auto& [base, part, form] = meaning.reading;
    if (form == Form::Base) {
        return true;
    }
    const auto baseEntry = dictionary.find(base);
    if (baseEntry == dictionary.end() || lexicon.SizeOf(base) > kKnownSize || !lexicon.MayBeAnswer(base)) {
        return false;
    }
    if (form == Form::Comparative || form == Form::Superlative) {
        // Comparatives and superlatives need 8 uses in the sample, whatever their base is like.
        return meaning.Uses() >= 2 * kFrequentUses;
    }
    const auto& usual = baseEntry->second.meanings.front().reading;
    // The first meaning of the base counts as its usual one. A verb form passes without uses only
    // if that meaning is the verb in its base form.
    const bool isUsualPart = usual.part == part && usual.form == Form::Base;
    return !word.ends_with("INGS") && (isUsualPart || meaning.Uses() > 0);
}

}  // namespace

bool Answer::IsPluralOf(const Answer& other) const {
    return word == other.word + "S" || std::ranges::count(singulars, other.word) > 0;
}

// Takes a copy to sort, so the caller's word stays as it is. TEA and EAT both give AET.
std::string SortedLetters(std::string word) {
    std::ranges::sort(word);
    return word;
}

Vocabulary::Vocabulary(const Lexicon& lexicon, const Dictionary& dictionary, const std::filesystem::path& assets) {
    const WordFilter everyday(assets / "words/everyday.txt");
    const WordFilter obscure(assets / "words/obscure.txt");
    const WordFilter uncommon(assets / "words/uncommon.txt");

    for (const auto& [word, entry] : dictionary) {
        // Relies on the lexicon having a size for each word of the dictionary.
        const int size = *lexicon.SizeOf(word);
        if (word.size() > kLargestWheel || size > kKnownSize || !lexicon.MayBeAnswer(word) || obscure.Matches(word)) {
            continue;
        }
        const auto isNatural = [&, &word = word](const Meaning& meaning) {
            return IsNaturalForm(word, meaning, lexicon, dictionary);
        };
        const auto& meanings = entry.meanings;
        // Only sizes 21 to 35 must prove themselves, and one natural meaning is enough. A word
        // without meanings is kept.
        if (size > kCommonSize && !meanings.empty() && std::ranges::none_of(meanings, isNatural)) {
            continue;
        }

        Answer answer{word, Familiarity::Known, meanings.empty() ? Form::Base : meanings.front().reading.form};
        // Four uses lift a word by one step: size 20 becomes Everyday instead of Common, and size
        // 35 Common instead of Known.
        const bool isFrequent = !meanings.empty() && meanings.front().Uses() >= kFrequentUses;
        // Tested first, so that this list overrules size, uses and the everyday list.
        if (uncommon.Matches(word)) {
            answer.familiarity = Familiarity::Known;
        } else if (size <= kEverydaySize || (size <= kCommonSize && isFrequent) || everyday.Matches(word)) {
            answer.familiarity = Familiarity::Everyday;
        } else if (size <= kCommonSize || isFrequent) {
            answer.familiarity = Familiarity::Common;
        }
        for (const auto& [reading, senses] : meanings) {
            // Present forms count as well, so the base of a verb is also a singular here. RUNS may
            // list RUN twice, as noun and as verb, which does not matter to a search.
            if (reading.form == Form::Plural || reading.form == Form::Present) {
                answer.singulars.push_back(reading.base);
            }
        }
        m_ByLetters[SortedLetters(word)].push_back(std::move(answer));
    }
}

const Answer* Vocabulary::Find(const std::string& word) const {
    const auto anagrams = m_ByLetters.find(SortedLetters(word));
    if (anagrams == m_ByLetters.end()) {
        return nullptr;
    }
    // The key alone proves nothing, since the entry may hold only anagrams of the word.
    const auto found = std::ranges::find(anagrams->second, word, &Answer::word);
    return found == anagrams->second.end() ? nullptr : &*found;
}

std::vector<const Answer*> Vocabulary::SpelledBy(const std::string& letters) const {
    // `letters` must be sorted, because subsets keep its order and are looked up as keys. Each new
    // letter at most doubles the set: AET gives 8 subsets, the empty one included. Repeated
    // letters give equal subsets, which the set merges, so no answer comes twice.
    std::set<std::string> subsets = {""};
    for (const char letter : letters) {
        // Loops over a copy. In the set itself the loop would reach the subsets it has just added
        // and append the same letter again without end.
        for (const auto& subset : std::set(subsets)) {
            subsets.insert(subset + letter);
        }
    }
    std::vector<const Answer*> answers;
    for (const auto& subset : subsets) {
        if (const auto anagrams = m_ByLetters.find(subset); anagrams != m_ByLetters.end()) {
            for (const auto& answer : anagrams->second) {
                answers.push_back(&answer);
            }
        }
    }
    return answers;
}

}  // namespace lumi::content
