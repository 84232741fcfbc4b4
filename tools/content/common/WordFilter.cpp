/*
 * Sorts the entries of a word list by their marks into whole words, starts, parts and exceptions,
 * all stored in upper case, and then answers queries from them. Matches judges one word and lets
 * exceptions win, while OccursIn searches a run of letters for the bare entries and ignores
 * exceptions.
 */
#include "common/WordFilter.h"

#include "common/Files.h"
#include "common/Text.h"

#include <algorithm>

namespace lumi::content {

WordFilter::WordFilter(const std::filesystem::path& path) {
    for (const auto& line : ReadAsset(path)) {
        for (const auto& entry : Split(line.text)) {
            const auto pieces = Split(entry, "!*.");
            // Cutting at the marks leaves the bare letters: "*stem*" gives the one piece "stem",
            // while "a.b" gives two and is refused.
            const std::string letters = pieces.size() == 1 && IsLowerWord(pieces[0]) ? pieces[0] : "";
            const auto word = Upper(letters);
            if (letters.empty()) {
                line.Fail("\"{}\" is not a lower-case word", entry);
            } else if (entry == letters) {
                m_Words.insert({word, word + "S"});
            } else if (entry == letters + ".") {
                m_Words.insert(word);
            } else if (entry == letters + "*") {
                m_Starts.insert(word);
            } else if (entry == "*" + letters + "*") {
                m_Parts.push_back(word);
            } else if (entry == "!" + letters) {
                m_Exceptions.insert(word);
            } else {
                // Good letters with marks in the wrong place end here, such as "*stem" or "word!".
                line.Fail("\"{}\" is none of: word, word., stem*, *stem*, !word", entry);
            }
        }
    }
}

bool WordFilter::Matches(std::string_view word) const {
    if (m_Exceptions.contains(word)) {
        return false;
    }
    // Looks up each beginning, the whole word included, so the stem CAT catches CAT itself and, at
    // length 3, CATTLE.
    for (std::size_t length = 1; length <= word.size(); ++length) {
        if (m_Starts.contains(word.substr(0, length))) {
            return true;
        }
    }
    const auto standsInWord = [word](const std::string& part) { return word.find(part) != std::string_view::npos; };
    return m_Words.contains(word) || std::ranges::any_of(m_Parts, standsInWord);
}

bool WordFilter::OccursIn(std::string_view letters) const {
    const auto occurs = [letters](const std::string& entry) { return letters.find(entry) != std::string_view::npos; };
    return std::ranges::any_of(m_Words, occurs) || std::ranges::any_of(m_Starts, occurs) ||
           std::ranges::any_of(m_Parts, occurs);
}

}  // namespace lumi::content
