#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace lumi {

/// The whole save of a player's folder as it stands on the disk, an entry a stored value: every preference ("pref
/// PlayerMoney"), every row of every table of every record database ("db17.db t_dateaddscore 2026-03-01", under the
/// row's key) and every row of every stand-in service's ledger ("store.json 0"). Each value is its text.
using Books = std::map<std::string, std::string>;

/// Reads the books of a player's folder.
Books ReadBooks(const std::filesystem::path& folder);

/// What a game started again after a kill must hold as a clean game held it: the books without the few entries that
/// may rightly differ (each named with its reason in Books.cpp), and with the coins that wait on their way to the
/// wallet counted as the wallet's.
Books Held(const Books& books);

/// The names of the entries that differ, of either books.
std::set<std::string> ChangedEntries(const Books& from, const Books& to);

/// The entries that differ, one a line: "  pref PlayerMoney: 500 -> 700".
std::string BooksDiff(const Books& from, const Books& to);

}  // namespace lumi
