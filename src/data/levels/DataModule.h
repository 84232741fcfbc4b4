#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/levels/AnswerLayout.h"
#include "data/levels/GameData.h"
#include "data/levels/SearchLevel.h"
#include "data/levels/ThemeLevel.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// Holds every level of the game. It is filled once at the start, and the records that it hands out stay good for the
/// whole run. The stored main levels end at 6361; later ids play those from 1466 on again and again.
class DataModule : public Singleton<DataModule> {
public:
    static constexpr auto kMainFile = "main_level_data";
    static constexpr auto kDailyFile = "daily_level_data";

    // Each of these throws `GameDataError` for data that is missing or cannot be played.
    void InitCommonGameData(std::string_view json);
    void InitDailyGameData(std::string_view json);
    void InitSearchGameData();
    void InitSwipeGameData();
    void InitLineGameData();
    /// Whether the last of them has run.
    bool IsFilled() const { return !m_LineLevelList.PuzzleLevelList.empty(); }

    /// The scenery that holds a level; null for a text that is no level id.
    const GameScenery* GetScenery(std::string_view levelId) const;
    /// The level of that id, or else the last one. A scenery that holds it shortens the search.
    const GameLevel& GetGameLevel(std::string_view levelId, const GameScenery* scenery = nullptr) const;
    /// The level of a day of the year, 1 to 366.
    const GameLevel& GetDailyLevel(int day) const;
    static std::optional<AnswerLayout> GetAnswerLayout(std::string_view text);

    const std::vector<GameScenery>& GetSceneryList() const;
    const GameScenery* GetSceneryByIndex(int index) const;
    const GameScenery* GetSceneryUseSceneryID(std::string_view sceneryId) const;

    // The event modes' levels by their position from 0; nothing outside the list.
    std::optional<SearchGame::PuzzleLevel> GetSearchLevel(int index) const;
    const SwipeGame::GamePuzzleLevel* GetSwipeLevel(int index) const;
    const LineGame::PuzzleLevel* GetLineLevel(int index) const;

private:
    GameData m_DefaultGameData;
    GameScenery m_DailyGameData;
    SearchGame::LevelList m_SearchLevelList;
    SwipeGame::GamePuzzleLevelList m_SwipeLevelList;
    LineGame::LevelList m_LineLevelList;
};

}  // namespace lumi
