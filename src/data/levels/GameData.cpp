/*
 * Writes levels and sceneries as short texts and reads a level back. A scenery's text nests three
 * separators, "$" around "@" around "&", so it can be taken apart from the outside in.
 */
#include "data/levels/GameData.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace lumi {

// Parts beyond the fifth are dropped.
GameLevel GameLevel::FromShortString(std::string_view text) {
    const auto parts = Split(text, '&');
    return parts.size() < 5 ? GameLevel() : GameLevel{parts[0], parts[1], parts[2], parts[3], parts[4]};
}

std::string GameLevel::ToShortString() const {
    return fmt::format("{}&{}&{}&{}&{}", level, sceneryId, letterString, aloneAnswer, answerLayout);
}

// Leaves out the coin answer and the board; DataModule puts this text into its error for an
// unplayable level.
std::string GameLevel::ToString() const {
    return fmt::format("level={}, sceneryId={}, letterString={}", level, sceneryId, letterString);
}

std::string GameScenery::ToShortString() const {
    std::vector<std::string> levels;
    for (const GameLevel& level : levelList) levels.push_back(level.ToShortString());
    return fmt::format("{}${}${}${}${}${}${}", sceneryId, countryId, lastLevel, sceneryName, themeId, enBgIndex,
                       Join(levels, "@"));
}

}  // namespace lumi
