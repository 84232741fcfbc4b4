#pragma once

#include "common/Maker.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumi::content {

/// One line of a source file, which knows where it stands so that a complaint about it can say so.
struct AssetLine {
    std::string text;
    std::string place;  ///< "file:line"

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        content::Fail("{}: {}", place, fmt::format(format, std::forward<Args>(args)...));
    }

    /// `field`, a piece of this line, as a number. Anything else in it is a failure.
    int Integer(std::string_view field) const;
    double Real(std::string_view field) const;
};

std::string ReadFile(const std::filesystem::path& path);

/// Reads a file that `package` installs, and names the package when the file is missing.
std::string ReadPackageFile(const std::filesystem::path& path, std::string_view package);

/// The trimmed lines of a hand-written file, without the blank ones and those that start with '#'.
std::vector<AssetLine> ReadAsset(const std::filesystem::path& path);

/// The files in `folder` that end in `extension` (".txt"), in the order of their names.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// Writes the file whole or not at all, and makes its folder.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Ships the licence notice of an installed package as Licences/<package>.txt.
void ShipLicence(const Folders& folders, std::string_view package);

}  // namespace lumi::content
