#pragma once

#include "words/WordNet.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumi::content {

enum class Form { Base, Plural, Present, Past, Progressive, Comparative, Superlative };

/// One way to understand a word: LEAVES is the plural of the noun LEAF, and the present of the verb LEAVE.
struct Reading {
    std::string base;
    PartOfSpeech part;
    Form form;

    bool operator==(const Reading&) const = default;
};

/// What a definition calls the form: "plural", "past form".
std::string_view NameOf(Form form);

/// The inflections that the spelling of `word` allows. Whether their bases are words is for the caller to find out.
std::vector<Reading> PossibleInflections(const std::string& word, const WordNet& wordNet);

}  // namespace lumi::content
