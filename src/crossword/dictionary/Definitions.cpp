/*
 * Fetches word definitions from the config database and lays one out as the text of a dictionary
 * page. LookUpDefinitions reads its words in a single query, and FormatMessage splits a definition
 * into numbered senses.
 */
#include "crossword/dictionary/Definitions.h"

#include <fmt/core.h>

#include "data/database/SqliteDatabase.h"
#include "data/database/SqliteManager.h"
#include "engine/core/Strings.h"
#include "engine/ui/TextLayout.h"

namespace lumi {
namespace {

constexpr std::string_view kSenseSeparator = "###";

/// The senses between the separators, empty ones included; none in an empty definition.
std::vector<std::string_view> Senses(std::string_view definition) {
    // The views point into the caller's text, which must outlive them. "a###b" gives a and b.
    std::vector<std::string_view> senses;
    if (definition.empty()) return senses;
    for (auto end = definition.find(kSenseSeparator); end != definition.npos; end = definition.find(kSenseSeparator)) {
        senses.push_back(definition.substr(0, end));
        definition.remove_prefix(end + kSenseSeparator.size());
    }
    senses.push_back(definition);
    return senses;
}

}  // namespace

std::map<std::string, std::string> LookUpDefinitions(const std::vector<std::string>& words) {
    // One placeholder for each word: three words give IN (?,?,?). The words are bound as values,
    // so a quote in one cannot break the statement. With no words, IN () is valid in SQLite and
    // matches nothing.
    const std::vector<std::string> placeholders(words.size(), "?");
    const auto sql = fmt::format("SELECT word, definition FROM dict_extra WHERE word IN ({})", Join(placeholders, ","));
    SqliteDatabase& config = SqliteManager::Instance()->GetDatabase(DatabaseType::config);
    std::map<std::string, std::string> definitions;
    for (const SqlRow& row : config.ExcuteSql(sql, std::vector<SqlValue>(words.begin(), words.end()))) {
        // If two rows differ only in case, emplace keeps the first.
        definitions.emplace(ToUpper(row.Text(0)), row.Text(1));
    }
    return definitions;
}

std::string FormatMessage(std::string_view word, std::string_view definition, int creditSize) {
    std::string message = fmt::format("<size=56>{}</size>", PlainInMarkup(ToLower(word)));
    int number = 0;
    // An empty definition has no senses, which leaves just the word and the source.
    for (const std::string_view sense : Senses(definition)) {
        message += fmt::format("\n{}. {}", ++number, PlainInMarkup(sense));
    }
    return fmt::format("{}\n\n<size={}>Powered by WordNet</size>\n", message, creditSize);
}

}  // namespace lumi
