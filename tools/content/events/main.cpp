// Makes the levels of the three event modes from the themes in assets/themes.

#include "common/Files.h"
#include "common/Text.h"
#include "events/Levels.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lumi::content {
namespace {

using Json = nlohmann::ordered_json;

// Numbers the levels in sequence from `firstNumber`. With 5 as the first number, a level of CAT
// and DOG becomes number 5 with the answers "cat|dog".
Json Records(const std::vector<Theme>& levels, int firstNumber) {
    Json records;
    int number = firstNumber;
    for (const auto& level : levels) {
        const auto answers = Lower(fmt::to_string(fmt::join(level.words, "|")));
        records.push_back({{"level", number++}, {"themeString", level.title}, {"answers", answers}});
    }
    return records;
}

void Make(const Folders& folders) {
    const Lexicon lexicon(folders.assets);
    // Read once for all three modes and before the first write, so a faulty theme leaves the
    // existing level files untouched.
    const auto themes = ReadThemes(folders.assets / "themes", lexicon);

    const auto write = [&folders](const char* file, const char* member, const Json& levels) {
        WriteFile(folders.data / "CrossGameLevel" / file, Json::object({{member, levels}}).dump());
    };
    // The search levels go to the writer as they are returned, while the other two modes are lists
    // of themes that Records has to number and join first.
    write("search_level_data.json", "PuzzleLevelList", MakeSearchLevels(themes, lexicon));
    write("swipe_level_data.json", "LevelList", Records(MakeSwipeLevels(themes, lexicon), kFirstSwipeLevel));
    write("line_level_data.json", "PuzzleLevelList", Records(MakeLineLevels(themes, lexicon), kFirstLineLevel));
}

}  // namespace
}  // namespace lumi::content

int main(int argc, char** argv) {
    return lumi::content::RunMaker(argc, argv, lumi::content::Make);
}
