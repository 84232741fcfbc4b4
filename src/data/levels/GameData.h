#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumi {

/// One crossword level, of the main game or of the daily puzzle.
struct GameLevel {
    /// Its id, a decimal number.
    std::string level;
    std::string sceneryId;
    /// The letters of the wheel.
    std::string letterString;
    /// The answer whose cells carry coins, or empty.
    std::string aloneAnswer;
    /// The board; see `AnswerLayout`.
    std::string answerLayout;

    /// Reads the short text; with fewer than five parts the level stays empty.
    static GameLevel FromShortString(std::string_view text);
    /// The five fields joined by "&".
    std::string ToShortString() const;
    /// For logs.
    std::string ToString() const;

    bool operator==(const GameLevel& other) const { return level == other.level; }
};

/// A run of levels that share a background and a colour theme.
struct GameScenery {
    std::string sceneryId;
    std::string countryId;
    int lastLevel = 0;
    /// Names the background, "bg/bg_<name>".
    std::string sceneryName;
    /// 0 for the first colour theme, anything else for the second.
    int themeId = 0;
    /// The background of the praise banner, counted from "1".
    std::string enBgIndex;
    std::vector<GameLevel> levelList;

    /// The fields joined by "$", the last being the levels' short texts joined by "@".
    std::string ToShortString() const;
};

struct GameCountry {
    std::string countryId;
    std::string countryName;
    int lastLevel = 0;
    std::vector<GameScenery> sceneryList;
};

/// All the levels of the main game, in the order of play.
struct GameData {
    std::vector<GameCountry> countryList;
};

}  // namespace lumi
