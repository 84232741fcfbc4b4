#pragma once

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace lumi::content {

/// Red, green, blue and opacity, each from 0 to 1.
using Colour = glm::vec4;

inline const Colour kWhite{1, 1, 1, 1};
inline const Colour kLamplight{1, 0.84f, 0.45f, 1};

inline Colour Mix(Colour from, Colour to, float share) {
    return glm::mix(from, to, share);
}

inline Colour Faded(Colour colour, float opacity) {
    return {colour.r, colour.g, colour.b, opacity};
}

/// Darker and richer, where mixing in the ground's colour would turn it grey.
inline Colour Deepened(Colour colour) {
    return Faded(colour * Mix(colour, kWhite, 0.45f) * 0.9f, colour.a);
}

/// "#rrggbb"
std::string Hex(Colour colour);

enum class Hour { Day, Dusk, Night };

/// What drifts through the air in front of a landscape.
enum class Air { Clear, Snow, Petals, Leaves, Fireflies };

/// The light of a landscape. Any family can be painted in any palette.
struct Palette {
    Hour hour;
    Air air;
    Colour zenith, sky, horizon, light;
    Colour far, middle, near;
    Colour accent;

    /// The ground at a nearness from 0 (the horizon) to 1 (the viewer's feet).
    Colour Land(float nearness) const;
    Colour Haze() const { return Mix(horizon, far, 0.35f); }
    Colour Snow() const;
};

std::map<std::string, Palette> ReadPalettes(const std::filesystem::path& path);

}  // namespace lumi::content
