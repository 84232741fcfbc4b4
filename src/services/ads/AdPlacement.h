#pragma once

#include "engine/core/Enum.h"

/// Where in the game an ad is shown. The ad service is given the member's name.
namespace lumi::AdPlacement {

LUMI_NAMED_ENUM(Reward, IAP_Store, Game_Screen, Piggy_Bank, Daily_Puzzle_Box, Lucky_Spin, Life_Add, Activity_Event,
                Daily_Puzzle_Play);

LUMI_NAMED_ENUM(Interstitital, Level_Start, Level_Complete, Daily_End, Search_Level_Complete, Swipe_Level_Complete,
                Line_Level_Complete);

}  // namespace lumi::AdPlacement
