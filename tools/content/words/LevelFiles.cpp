/*
 * Turns the levels into two JSON files, one for the main levels and one for the daily ones.
 * WriteLevels cuts the main levels into sceneries, short ones first, gives them backdrops in
 * rotation and puts them all under one country. The daily levels become a single scenery with ids
 * of their own. SceneryJson builds both kinds, and the ordered JSON type keeps the keys in the
 * order written here.
 */
#include "common/Files.h"
#include "common/Text.h"
#include "words/Levels.h"
#include "words/Ramp.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <numeric>
#include <span>

namespace lumi::content {
namespace {

using Json = nlohmann::ordered_json;

// The lengths of the first sceneries, 57 levels in all; later ones have `kSceneryLength`.
constexpr std::array kFirstSceneryLengths = {5, 8, 8, 12, 12, 12};
constexpr int kSceneryLength = 16;
constexpr int kPraiseBanners = 5;
constexpr auto kCountryId = "1";
/// Keeps the daily ids clear of the main ones, some of which start a guide or a gift.
constexpr int kFirstDailyId = 100'001;

/// After the last level the game plays again from this one, which must therefore open a scenery.
constexpr int kFirstReplayedLevel = 1466;
constexpr int kShortSceneryLevels = std::accumulate(kFirstSceneryLengths.begin(), kFirstSceneryLengths.end(), 0);
// 1466 - 1 - 57 is 1408, or 88 full sceneries, so level 1466 is the first of its scenery.
static_assert((kFirstReplayedLevel - 1 - kShortSceneryLevels) % kSceneryLength == 0);
// 6361 - 57 is 6304, or 394 full sceneries. A remainder would make the last `subspan` in
// WriteLevels reach past the end.
static_assert((kMainLevels - kShortSceneryLevels) % kSceneryLength == 0);

struct Backdrop {
    std::string name;
    int themeId;
};

std::vector<Backdrop> ReadBackdrops(const std::filesystem::path& path) {
    std::vector<Backdrop> backdrops;
    for (const auto& line : ReadAsset(path)) {
        const auto fields = Split(line.text);
        if (fields.size() < 2) {
            line.Fail("expected a name and a theme");
        }
        backdrops.push_back({fields[0], line.Integer(fields[1])});
    }
    // WriteLevels takes the first backdrop and divides by their number, so the list may not be
    // empty.
    if (backdrops.empty()) {
        Fail("{}: lists no scenery", path.string());
    }
    return backdrops;
}

/// "3_3_sun,1,0,0|nut,0,0,2": the width, the height, and each answer with its direction, row and column.
std::string LayoutText(const Layout& layout) {
    std::vector<std::string> placements;
    for (const auto& [word, isAcross, row, column] : layout.placements) {
        // The `:d` prints the direction as 1 or 0 instead of true or false.
        placements.push_back(fmt::format("{},{:d},{},{}", Lower(word), isAcross, row, column));
    }
    return fmt::format("{}_{}_{}", layout.width, layout.height, fmt::join(placements, "|"));
}

Json SceneryJson(std::size_t index, const Backdrop& backdrop, std::span<const Level> levels, int firstId) {
    const auto sceneryId = std::to_string(index + 1);
    Json levelList = Json::array();
    int id = firstId;
    for (const auto& level : levels) {
        // A braced list whose items are all pairs starting with a string becomes a JSON object,
        // not an array.
        levelList.push_back({{"level", std::to_string(id++)},
                             {"sceneryId", sceneryId},
                             {"letterString", level.wheel},
                             {"aloneAnswer", Lower(level.coinAnswer)},
                             {"answerLayout", LayoutText(level.layout)}});
    }
    // `id` has moved one past the last level by now, hence the `id - 1`. `enBgIndex` runs from 1
    // to 5 and starts over: index 4 gives 5, and index 5 gives 1 again.
    return {{"sceneryId", sceneryId},      {"countryId", kCountryId},
            {"lastLevel", id - 1},         {"sceneryName", backdrop.name},
            {"themeId", backdrop.themeId}, {"enBgIndex", std::to_string(index % kPraiseBanners + 1)},
            {"levelList", levelList}};
}

}  // namespace

void WriteLevels(const Levels& levels, const Folders& folders) {
    const auto backdrops = ReadBackdrops(folders.assets / "sceneries.txt");

    Json sceneryList = Json::array();
    // `dealt` is both the offset of the next level and one less than its id. The third scenery
    // starts at offset 5 + 8 = 13, so its first id is 14. `levels.main` must hold `kMainLevels`
    // levels.
    for (int dealt = 0; dealt < kMainLevels;) {
        const std::size_t index = sceneryList.size();
        const int length = index < kFirstSceneryLengths.size() ? kFirstSceneryLengths[index] : kSceneryLength;
        const auto share = std::span(levels.main).subspan(dealt, length);
        sceneryList.push_back(SceneryJson(index, backdrops[index % backdrops.size()], share, dealt + 1));
        dealt += length;
    }
    const Json country = {{"countryId", kCountryId},
                          {"countryName", "Lumivane"},
                          {"lastLevel", kMainLevels},
                          {"sceneryList", sceneryList}};

    const auto folder = folders.data / "CrossGameLevel";
    // Json::array is spelled out so that the single country surely stays a list of one.
    WriteFile(folder / "main_level_data.json", Json{{"countryList", Json::array({country})}}.dump());
    WriteFile(folder / "daily_level_data.json", SceneryJson(0, backdrops.front(), levels.daily, kFirstDailyId).dump());
}

}  // namespace lumi::content
