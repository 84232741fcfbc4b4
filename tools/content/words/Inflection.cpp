/*
 * Works out from its spelling, and from WordNet's irregular forms, which base words a word may be
 * an inflection of. PossibleInflections adds the irregular bases first, then cuts off each ending
 * and lets BasesBeforeS or BasesBeforeVowel undo the spelling changes, and at last tries plurals
 * in -MEN. The endings and vowels are capitals, so the words must be too.
 */
#include "words/Inflection.h"

#include <algorithm>

namespace lumi::content {
namespace {

constexpr std::string_view kVowels = "AEIOU";
// The fewest letters left before an ending. It also protects MustDouble, where `size() - 2` would
// wrap around for a single letter.
constexpr std::size_t kShortestBase = 2;

struct Ending {
    std::string_view letters;
    PartOfSpeech part;
    Form form;
};

constexpr Ending kEndings[] = {
    {"S", PartOfSpeech::Noun, Form::Plural},
    {"S", PartOfSpeech::Verb, Form::Present},
    {"ED", PartOfSpeech::Verb, Form::Past},
    {"ING", PartOfSpeech::Verb, Form::Progressive},
    {"ER", PartOfSpeech::Adjective, Form::Comparative},
    {"EST", PartOfSpeech::Adjective, Form::Superlative},
};

bool IsVowel(char letter) {
    return kVowels.find(letter) != std::string_view::npos;
}

/// One syllable with a short vowel doubles its last letter: HOPED cannot come from HOP.
bool MustDouble(std::string_view base) {
    // The first vowel must stand second to last, and the last letter must be one that doubles. HOP
    // passes; HELP fails on its two final consonants, and FIX on its X, so FIXED may come from
    // FIX.
    return base.find_first_of(kVowels) == base.size() - 2 && base.find_last_of("AEIOUWXY") != base.size() - 1;
}

/// The words that become `word` when -s or -es is added.
std::vector<std::string> BasesBeforeS(const std::string& word) {
    std::vector<std::string> bases;
    if (!word.ends_with("SS")) {
        bases.push_back(word.substr(0, word.size() - 1));
    }
    if (word.ends_with("IES")) {
        bases.push_back(word.substr(0, word.size() - 3) + 'Y');
    }
    // These come on top of the plain -S base: BOXES gives both BOXE and BOX.
    for (const auto* ending : {"SES", "XES", "ZES", "CHES", "SHES", "OES"}) {
        if (word.ends_with(ending)) {
            bases.push_back(word.substr(0, word.size() - 2));
        }
    }
    return bases;
}

/// The words that leave `stem` before an ending that starts with a vowel.
std::vector<std::string> BasesBeforeVowel(const std::string& stem) {
    // HOPING leaves HOP, which gives only HOPE. HOPPING leaves HOPP, which gives HOPPE, HOPP and,
    // through the doubled consonant below, HOP.
    std::vector<std::string> bases = {stem + 'E'};
    const auto shortened = stem.substr(0, stem.size() - 1);
    if (!MustDouble(stem)) {
        bases.push_back(stem);
    }
    if (stem.back() == 'I') {
        bases.push_back(shortened + 'Y');
    } else if (stem.back() == shortened.back() && !IsVowel(stem.back())) {
        bases.push_back(shortened);
    }
    return bases;
}

// The irregular list gives bases but no form, so the form is read from the part of speech and the
// spelling: BEST is a superlative, BETTER a comparative.
Form IrregularForm(std::string_view word, PartOfSpeech part) {
    if (part == PartOfSpeech::Noun) {
        return Form::Plural;
    }
    if (part != PartOfSpeech::Verb) {
        return word.ends_with("ST") ? Form::Superlative : Form::Comparative;
    }
    if (word.ends_with("ING")) {
        return Form::Progressive;
    }
    // ARE is present without an S, and WAS is past in spite of one.
    const bool isPresent = word == "ARE" || (word.ends_with("S") && word != "WAS");
    return isPresent ? Form::Present : Form::Past;
}

}  // namespace

std::string_view NameOf(Form form) {
    constexpr std::string_view kNames[] = {"base form",          "plural",      "present form", "past form",
                                           "present participle", "comparative", "superlative"};
    // The names must stay in the order of `Form`, whose value is the index.
    return kNames[static_cast<std::size_t>(form)];
}

std::vector<Reading> PossibleInflections(const std::string& word, const WordNet& wordNet) {
    std::vector<Reading> readings;
    const auto add = [&](const std::vector<std::string>& bases, PartOfSpeech part, Form form) {
        for (const auto& base : bases) {
            // The same reading can come from the irregular list and from an ending, and is kept
            // once.
            if (const Reading reading{base, part, form}; base != word && std::ranges::count(readings, reading) == 0) {
                readings.push_back(reading);
            }
        }
    };

    // WordNet's list of irregular forms overrules the endings: it has SEED as its own base, and so not SEE.
    for (const auto part : kPartsOfSpeech) {
        add(wordNet.IrregularBasesOf(word, part), part, IrregularForm(word, part));
    }
    for (const auto& [letters, part, form] : kEndings) {
        // A listed verb or adjective form skips its regular endings, but a listed noun may still
        // have a regular plural reading as well.
        const bool isListed = !wordNet.IrregularBasesOf(word, part).empty() && form != Form::Plural;
        if (!isListed && word.ends_with(letters) && word.size() >= letters.size() + kShortestBase) {
            const auto stem = word.substr(0, word.size() - letters.size());
            add(letters == "S" ? BasesBeforeS(word) : BasesBeforeVowel(stem), part, form);
        }
    }
    if (word.ends_with("MEN")) {
        // FIREMEN loses EN and gains AN, which makes FIREMAN.
        add({word.substr(0, word.size() - 2) + "AN"}, PartOfSpeech::Noun, Form::Plural);
    }
    return readings;
}

}  // namespace lumi::content
