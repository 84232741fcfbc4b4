#include "common/Lexicon.h"

#include "common/Files.h"
#include "common/Text.h"

namespace lumi::content {

Lexicon::Lexicon(const std::filesystem::path& assets)
    : m_Offensive(assets / "words/offensive.txt"), m_NeverAnswers(assets / "words/never_answers.txt") {
    for (const int size : {10, 20, 35, 40, 50, 55, 60, 70}) {
        for (const char* spelling : {"english", "american"}) {
            const auto path = fmt::format("{}/{}-words.{}", LUMIVANE_SCOWL_DIR, spelling, size);
            for (const auto& entry : Split(ReadPackageFile(path, "scowl"), "\n")) {
                if (const auto word = Upper(entry); IsLowerWord(entry) && !m_Offensive.Matches(word)) {
                    m_Sizes.emplace(word, size);
                }
            }
        }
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
