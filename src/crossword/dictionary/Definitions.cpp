#include "crossword/dictionary/Definitions.h"

#include <fmt/core.h>

#include <ranges>

#include "data/database/SqliteDatabase.h"
#include "data/database/SqliteManager.h"
#include "engine/core/Strings.h"

namespace lumi {
namespace {

constexpr std::string_view kSenseSeparator = "###";

/// An empty element after each "<" shows nothing, and keeps what follows from being read as a tag.
std::string AsPlainText(std::string_view text) {
    return Join(Split(text, '<'), "<<size=1></size>");
}

}  // namespace

std::map<std::string, std::string> LookUpDefinitions(const std::vector<std::string>& words) {
    const std::vector<std::string> placeholders(words.size(), "?");
    const auto sql = fmt::format("SELECT word, definition FROM dict_extra WHERE word IN ({})", Join(placeholders, ","));
    SqliteDatabase& config = SqliteManager::Instance()->GetDatabase(DatabaseType::config);
    std::map<std::string, std::string> definitions;
    for (const SqlRow& row : config.ExcuteSql(sql, std::vector<SqlValue>(words.begin(), words.end()))) {
        definitions.emplace(ToUpper(row.Text(0)), row.Text(1));
    }
    return definitions;
}

std::string FormatMessage(std::string_view word, std::string_view definition) {
    std::string message = fmt::format("<size=56>{}</size>", AsPlainText(ToLower(word)));
    int number = 0;
    for (const auto sense : std::views::split(definition, kSenseSeparator)) {
        message += fmt::format("\n{}. {}", ++number, AsPlainText({sense.begin(), sense.end()}));
    }
    return fmt::format("{}\n\n{}Powered by WordNet</size>\n", message, kCreditTag);
}

}  // namespace lumi
