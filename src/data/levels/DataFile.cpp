/*
 * Reads the game's JSON files into records, and reports a missing or malformed file as a
 * GameDataError. The field lists tell the JSON library which members to fill, and ParseDataFile is
 * instantiated at the end for each root record.
 */
#include "data/levels/DataFile.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "data/levels/GameData.h"
#include "data/levels/SearchLevel.h"
#include "data/levels/ThemeLevel.h"
#include "data/records/SaleInfo.h"
#include "engine/core/Resources.h"
#include "frame/util/JsonUtil.h"

namespace lumi {

LUMI_JSON_FIELDS(GameLevel, level, sceneryId, letterString, aloneAnswer, answerLayout)
LUMI_JSON_FIELDS(GameScenery, sceneryId, countryId, lastLevel, sceneryName, themeId, enBgIndex, levelList)
LUMI_JSON_FIELDS(GameCountry, countryId, countryName, lastLevel, sceneryList)
LUMI_JSON_FIELDS(GameData, countryList)
LUMI_JSON_FIELDS(ThemeLevel, level, themeString, answers)
LUMI_JSON_FIELDS(SaleInfo, Id, Title, Coins, Hints, Bullseyes, Rockets, RemoveAd, PriceRate, EndHours, GiftImagePath,
                 Price, Type)
LUMI_JSON_FIELDS(SaleSet, SaleInfoList)

namespace SearchGame {
// The library looks for a type's conversions in the namespace of that type, so this list has to
// stand inside it.
LUMI_JSON_FIELDS(LevelList, PuzzleLevelList)
}
namespace SwipeGame {
LUMI_JSON_FIELDS(GamePuzzleLevelList, LevelList)
}
namespace LineGame {
LUMI_JSON_FIELDS(LevelList, PuzzleLevelList)
}

// The problem is put in the middle of a sentence, so it has to begin with a verb, as in "is
// missing from".
GameDataError::GameDataError(std::string_view name, std::string_view problem)
    : std::runtime_error(fmt::format("The game's data file {}.json {}. Build the game again.", name, problem)) {}

std::string ReadDataFile(std::string_view name) {
    const auto path = Resources::GameFile(fmt::format("CrossGameLevel/{}.json", name));
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw GameDataError(name, fmt::format("is missing from {}", path.parent_path().string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

template <class Root>
Root ParseDataFile(std::string_view name, std::string_view json) {
    try {
        return Json::parse(json).get<Root>();
    } catch (const Json::exception& error) {
        // The library's message is cut to 160 characters, which keeps the error short enough to
        // show.
        throw GameDataError(name, fmt::format("is not valid ({:.160})", error.what()));
    }
}

// The template's body is visible only here, so other sources can link only to the roots named
// below. A new root record needs its own line.
template GameData ParseDataFile(std::string_view, std::string_view);
template GameScenery ParseDataFile(std::string_view, std::string_view);
template SearchGame::LevelList ParseDataFile(std::string_view, std::string_view);
template SwipeGame::GamePuzzleLevelList ParseDataFile(std::string_view, std::string_view);
template LineGame::LevelList ParseDataFile(std::string_view, std::string_view);
template SaleSet ParseDataFile(std::string_view, std::string_view);

}  // namespace lumi
