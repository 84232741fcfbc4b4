#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace lumi {

/// What the player owns, has claimed and has paid for, as it stands on the disk: coins, props, levels, stars, points,
/// claims and purchases, from the preferences, the record databases and the stand-in services' ledgers. Progress
/// within a level, timers and reports are left out. Each entry is a name and its value as text.
using Books = std::map<std::string, std::string>;

/// Reads the books of a player's folder, as a game started on it now would find them.
Books ReadBooks(const std::filesystem::path& folder);

/// The entries that differ, one a line: "coins: 500 -> 700".
std::string BooksDiff(const Books& from, const Books& to);

}  // namespace lumi
