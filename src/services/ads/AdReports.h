#pragma once

#include <string>

#include "sdk/AdsSdk.h"

/// What the ad driver tells the game-analytics service directly. A report that fails is logged and disturbs no ad.
namespace lumi::AdReports {

void Shown(AdFormat format, const AdInfo& ad);
/// Also sends `AdClick` to every back end.
void Clicked(AdFormat format, const AdInfo& ad);
void DisplayFailed(AdFormat format, const AdInfo& ad);
void NoFill(AdFormat format, const std::string& placement);
void Warn(const std::string& message);
void Error(const std::string& message);

}  // namespace lumi::AdReports
