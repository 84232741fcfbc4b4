/*
 * Builds the game's word list by merging word lists from the commonest to the rarest, and answers
 * questions about it. Offensive words never get in, while words that merely make bad answers stay
 * in and are refused by MayBeAnswer alone.
 */
#include "common/Lexicon.h"

#include "common/Files.h"
#include "common/Text.h"

namespace lumi::content {
namespace {

constexpr int kRarestSize = 70;
// These must ascend, because the first list to hold a word sets its size.
constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, kRarestSize};

}  // namespace

Lexicon::Lexicon(const std::filesystem::path& assets)
    : m_Offensive(assets / "words/offensive.txt"), m_NeverAnswers(assets / "words/never_answers.txt") {
    const auto read = [this](std::string_view spelling, int listSize, int wordSize) {
        const auto path = fmt::format("{}/{}-words.{}", LUMIVANE_SCOWL_DIR, spelling, listSize);
        for (const auto& entry : Split(ReadPackageFile(path, "scowl"), "\n")) {
            if (const auto word = Upper(entry); IsLowerWord(entry) && !m_Offensive.Matches(word)) {
                // emplace leaves a word that is already there alone, so one found in lists 10 and
                // 35 keeps 10.
                m_Sizes.emplace(word, wordSize);
            }
        }
    };
    for (const int size : kSizes) {
        read("english", size, size);
        read("american", size, size);
    }
    // Second spellings, such as AXE and GREY, are words too, but rank with the rarest.
    for (const int size : kSizes) {
        // The variants come after all the main lists, so a word that is in both keeps its main
        // size.
        read("variant_1", size, kRarestSize);
        read("variant_2", size, kRarestSize);
    }
}

std::optional<int> Lexicon::SizeOf(std::string_view word) const {
    const auto found = m_Sizes.find(word);
    return found == m_Sizes.end() ? std::nullopt : std::optional(found->second);
}

bool Lexicon::MayBeAnswer(std::string_view word) const {
    return !m_Offensive.Matches(word) && !m_NeverAnswers.Matches(word);
}

}  // namespace lumi::content
