#pragma once

#include "art/Picture.h"

#include <filesystem>
#include <map>
#include <string>

namespace lumi::content {

/// The hand-written SVG files in assets/drawings. The renderer knows neither `<use>` nor variables, so both are
/// resolved here; assets/drawings/README.md describes them.
class Drawings {
public:
    using Variables = std::map<std::string, std::string>;

    explicit Drawings(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// What the root element of `file` holds, as plain SVG.
    std::string Content(const std::filesystem::path& file, const Variables& variables) const;

    Picture Render(const std::filesystem::path& file) const;

private:
    std::string Expand(const std::filesystem::path& file, const Variables& variables, int depth) const;

    std::filesystem::path m_Folder;
};

}  // namespace lumi::content
