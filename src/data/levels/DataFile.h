#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumi {

/// Data without which the game cannot start. The text is one line, fit to show.
struct GameDataError : std::runtime_error {
    GameDataError(std::string_view name, std::string_view problem);
};

/// The text of "CrossGameLevel/<name>.json" in the game's data.
std::string ReadDataFile(std::string_view name);

/// Reads the root record of a data file: `GameData`, `GameScenery`, an event mode's level list or `SaleSet`.
template <class Root>
Root ParseDataFile(std::string_view name, std::string_view json);

template <class Root>
Root LoadDataFile(std::string_view name) {
    return ParseDataFile<Root>(name, ReadDataFile(name));
}

}  // namespace lumi
