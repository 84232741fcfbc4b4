#pragma once

#include "art/Canvas.h"

namespace lumi::content {

/// One background: what it shows and in which light. Its name seeds everything else.
struct Landscape {
    std::string name;
    void (*family)(Canvas&);
    Palette palette;

    Picture Paint(const Drawings& drawings) const;
};

/// The lines of sceneries.txt, in the order of play.
std::vector<Landscape> ReadSceneries(const std::filesystem::path& assets);

/// The lines of homes.txt, January first.
std::vector<Landscape> ReadHomes(const std::filesystem::path& assets);

}  // namespace lumi::content
