/*
 * Turns a task into one comma-separated line and back, and maps chest rewards to game rewards by
 * name.
 */
#include "data/records/Task.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace lumi {

std::optional<TaskBean> TaskBean::Parse(std::string_view text) {
    const auto fields = Split(text, ',');
    // Too few fields reject the line; extra ones are ignored.
    if (fields.size() < 5) return std::nullopt;
    const auto type = ParseEnum<TaskType>(fields[0]);
    const auto limit = ParseInt(fields[1]);
    const auto progress = ParseInt(fields[2]);
    const auto exp = ParseInt(fields[3]);
    if (!type || !limit || !progress || !exp) return std::nullopt;
    // The text puts progress before experience, the struct the other way round. Any flag but "1"
    // reads as not collected.
    return TaskBean{.Type = *type, .Limit = *limit, .Exp = *exp, .Progress = *progress, .IsRewarded = fields[4] == "1"};
}

std::string TaskBean::ToShortingString() const {
    return fmt::format("{},{},{},{},{:d}", NameOf(Type), Limit, Progress, Exp, IsRewarded);
}

std::string NameOf(TaskRewardType type) {
    switch (type) {
        case TaskRewardType::Coin:
            return "Coin";
        case TaskRewardType::Hint:
            return "Hint";
        case TaskRewardType::Bullseye:
            return "Bullseye";
        case TaskRewardType::Rocket:
            return "Rocket";
    }
    // Combined flags have no name, so Coin with Hint gives "3".
    return std::to_string(static_cast<int>(type));
}

GameRewardInfo TaskRewardInfo::ToGameReward() const {
    // The two enums number their kinds differently, so they are matched by name, with Box as the
    // fallback.
    return {ParseEnum<GameRewardType>(NameOf(RewardType)).value_or(GameRewardType::Box), RewardNum};
}

}  // namespace lumi
