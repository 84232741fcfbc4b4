#pragma once

#include <string>

#include "data/records/GameReward.h"
#include "engine/core/Enum.h"

namespace lumi {

/// The event modes. Their names are part of stored keys and of ad placements.
LUMI_NAMED_ENUM(ActivityType, None, WordSearch, WordLine, WordSwipe, WordGuess, WordFillup, WordBubble);

/// What the next run of an event costs: `None` when there is no run to be had, nothing, or a rewarded video.
enum class AttemptType { None, Attempt, AdReward };

/// The definition of an event: when it is open, how often it may be played and what it pays.
struct ActivityInfo {
    ActivityType m_ActivityType = ActivityType::None;
    std::string m_Description;
    /// Bit n stands for UTC weekday n, Sunday being 0.
    int m_OpeningTime = 0;
    /// Free runs a day.
    int m_AttemptNum = 0;
    /// Further runs a day, each after a video.
    int m_AdRewardNum = 0;
    GameRewardList m_RewardList;
    /// Levels in a run.
    int m_NeedPassLevel = 0;

    bool CheckTodayIsOpen() const;
    bool CheckDayOfWeekIsOpen(int dayOfWeek) const;
};

}  // namespace lumi
