/*
 * Loads the level tables at the start and answers lookups in them. Each Init method parses into a
 * local, checks it, and only then moves it into its member, so a failed load throws and leaves
 * that member as it was. Level ids come in as text, are folded into the stored range and are then
 * looked up through sceneries. Most results point into the members, so running an Init method
 * again would leave older pointers dangling.
 */
#include "data/levels/DataModule.h"

#include <algorithm>

#include "data/levels/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace lumi {
namespace {

constexpr int kLastStoredLevel = 6361;
constexpr int kFirstReplayedLevel = 1466;
// Both ends count: 6361 - 1466 + 1 = 4896 levels.
constexpr int kReplayedLevels = kLastStoredLevel - kFirstReplayedLevel + 1;
constexpr std::size_t kDaysInLeapYear = 366;

// Maps an id past the stored end into the replayed range: 6362 gives 1466, 11257 gives 6361, and
// 11258 starts again at 1466. Zero and negative numbers pass unchanged, so callers have to deal
// with them.
int Fold(int level) {
    return level > kLastStoredLevel ? kFirstReplayedLevel + (level - kLastStoredLevel - 1) % kReplayedLevels : level;
}

// std::ssize is signed, so the comparison with an int index stays a signed one. The result points
// into the list and lives no longer than its elements.
template <class Item>
const Item* AtOrNull(const std::vector<Item>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

template <class Item, class Test>
const Item* FindOrNull(const std::vector<Item>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

// Ids are compared as text, which is why GetGameLevel prints a folded number before it searches.
const GameLevel* FindLevel(const GameScenery& scenery, std::string_view id) {
    return FindOrNull(scenery.levelList, [&](const GameLevel& level) { return level.level == id; });
}

void Require(bool holds, std::string_view file, std::string_view problem) {
    if (!holds) throw GameDataError(file, problem);
}

void CheckScenery(const GameScenery& scenery, std::string_view file) {
    Require(!scenery.levelList.empty(), file, "has a scenery without levels");
    for (const GameLevel& level : scenery.levelList) {
        // Playable means that the wheel has letters and that AnswerLayout can read the board.
        const bool isWhole = !level.letterString.empty() && AnswerLayout::GetAnswerLayout(level.answerLayout);
        // Thrown directly rather than through Require, whose argument would build the level's text
        // for every good level too.
        if (!isWhole) throw GameDataError(file, "has a level that cannot be played: " + level.ToString());
    }
}

// The pointer to member lets one function load and check lists whose vectors have different names.
template <class List, class Levels>
List LoadLevelList(std::string_view file, Levels List::*levels) {
    List list = LoadDataFile<List>(file);
    Require(!(list.*levels).empty(), file, "has no levels");
    return list;
}

}  // namespace

void DataModule::InitCommonGameData(std::string_view json) {
    GameData data = ParseDataFile<GameData>(kMainFile, json);
    Require(!data.countryList.empty(), kMainFile, "has no country");
    // These checks are what GetGameLevel relies on when it calls back() on sceneries and levels
    // without testing them.
    for (const GameCountry& country : data.countryList) {
        Require(!country.sceneryList.empty(), kMainFile, "has a country without sceneries");
        for (const GameScenery& scenery : country.sceneryList) CheckScenery(scenery, kMainFile);
    }
    m_DefaultGameData = std::move(data);
    Log("Init Data");
}

void DataModule::InitDailyGameData(std::string_view json) {
    GameScenery daily = ParseDataFile<GameScenery>(kDailyFile, json);
    // GetDailyLevel uses day - 1 as the index, so day 366 needs an entry at 365.
    Require(daily.levelList.size() >= kDaysInLeapYear, kDailyFile, "lacks a level for some day of the year");
    CheckScenery(daily, kDailyFile);
    m_DailyGameData = std::move(daily);
}

void DataModule::InitSearchGameData() {
    m_SearchLevelList = LoadLevelList("search_level_data", &SearchGame::LevelList::PuzzleLevelList);
}

void DataModule::InitSwipeGameData() {
    m_SwipeLevelList = LoadLevelList("swipe_level_data", &SwipeGame::GamePuzzleLevelList::LevelList);
}

// IsFilled looks at this list alone, so this has to stay the last Init call.
void DataModule::InitLineGameData() {
    m_LineLevelList = LoadLevelList("line_level_data", &LineGame::LevelList::PuzzleLevelList);
}

// Takes the first scenery of the first country whose lastLevel reaches the level, which relies on
// the list being in ascending order. Text that is no number counts as 0 and gives null, as does a
// level past the last scenery.
const GameScenery* DataModule::GetScenery(std::string_view levelId) const {
    const int level = Fold(ParseInt(levelId).value_or(0));
    if (level <= 0) return nullptr;
    return FindOrNull(GetSceneryList(), [&](const GameScenery& scenery) { return scenery.lastLevel >= level; });
}

// Tries the given scenery first, then searches the countries, and falls back to the last stored
// level.
const GameLevel& DataModule::GetGameLevel(std::string_view levelId, const GameScenery* scenery) const {
    const int asked = ParseInt(levelId).value_or(0);
    const int number = Fold(asked);
    // An id within the stored range keeps its own text; a folded one is printed anew, so "6362" is
    // searched for as "1466".
    const std::string id = number == asked ? std::string(levelId) : std::to_string(number);
    if (const GameLevel* level = scenery ? FindLevel(*scenery, id) : nullptr) return *level;

    const auto& countries = m_DefaultGameData.countryList;
    for (const GameCountry& country : countries) {
        // lastLevel only rules out countries and sceneries that end too early; the match itself is
        // made by id.
        if (country.lastLevel < number) continue;
        for (const GameScenery& candidate : country.sceneryList) {
            if (candidate.lastLevel < number) continue;
            if (const GameLevel* level = FindLevel(candidate, id)) return *level;
        }
    }
    return countries.at(countries.size() - 1).sceneryList.back().levelList.back();
}

// Day 1 is index 0. A day outside the list makes at() throw std::out_of_range.
const GameLevel& DataModule::GetDailyLevel(int day) const {
    return m_DailyGameData.levelList.at(day - 1);
}

std::optional<AnswerLayout> DataModule::GetAnswerLayout(std::string_view text) {
    return AnswerLayout::GetAnswerLayout(text);
}

// Covers the first country only, and at() throws if InitCommonGameData has not run.
const std::vector<GameScenery>& DataModule::GetSceneryList() const {
    return m_DefaultGameData.countryList.at(0).sceneryList;
}

const GameScenery* DataModule::GetSceneryByIndex(int index) const {
    return AtOrNull(GetSceneryList(), index);
}

const GameScenery* DataModule::GetSceneryUseSceneryID(std::string_view sceneryId) const {
    if (ParseInt(sceneryId).value_or(0) <= 0) return nullptr;
    return FindOrNull(GetSceneryList(), [&](const GameScenery& scenery) { return scenery.sceneryId == sceneryId; });
}

// Levels are stored as text and parsed anew on each call. A text that cannot be read gives an
// empty level; nullopt is only for an index outside the list.
std::optional<SearchGame::PuzzleLevel> DataModule::GetSearchLevel(int index) const {
    const std::string* text = AtOrNull(m_SearchLevelList.PuzzleLevelList, index);
    return text ? std::optional(SearchGame::PuzzleLevel(*text)) : std::nullopt;
}

const SwipeGame::GamePuzzleLevel* DataModule::GetSwipeLevel(int index) const {
    return AtOrNull(m_SwipeLevelList.LevelList, index);
}

const LineGame::PuzzleLevel* DataModule::GetLineLevel(int index) const {
    return AtOrNull(m_LineLevelList.PuzzleLevelList, index);
}

}  // namespace lumi
