#pragma once

/// The stored sums of revenue, in US dollars, and the events that ad networks optimise for.
namespace lumi::AdRevenue {

/// Reports what one ad earned, and counts it towards the day's milestones and the running target.
void Report(double revenue);

/// Adds to the local day's sum, and sends each of the five milestones that it passes for the first time today.
void AddToDay(double value);

}  // namespace lumi::AdRevenue
