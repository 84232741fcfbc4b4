#pragma once

#include "art/Drawings.h"
#include "art/Palette.h"
#include "art/Path.h"
#include "art/Picture.h"
#include "common/Random.h"

#include <optional>

namespace lumi::content {

/// A 9:16 screen crops 210 rows off the top and off the bottom.
inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 2340;

/// One colour of a gradient that runs down the canvas.
struct Stop {
    float y;
    Colour colour;
};

/// A landscape being painted, back to front, in one palette and from one stream of draws.
class Canvas {
public:
    Canvas(std::string_view seed, const Palette& colours, const Drawings& drawings)
        : palette(colours), random(seed), m_Drawings(drawings) {}

    float Roll(float low, float high) { return static_cast<float>(random.Real(low, high)); }

    /// Anywhere across the canvas between two rows.
    Point Spot(float top, float bottom) { return {Roll(-20, kWidth + 20), Roll(top, bottom)}; }

    void Fill(const Path& path, Colour colour);
    void Fill(const Path& path, const std::vector<Stop>& stops);

    /// A gradient over the whole width, from its first stop to its last.
    void Wash(const std::vector<Stop>& stops);

    /// An oval of `colour` that fades softly to nothing at its rim.
    void Glow(Point centre, Point radii, Colour colour);

    /// Stands a drawing of assets/drawings/landmarks on `foot`, lit by the palette and hazed by its distance.
    void Landmark(std::string_view name, Point foot, float scale, float nearness);

    /// Turns everything below `shore` into rippled water that mirrors what is painted above it.
    void Reflect(float shore, Colour water);

    /// Renders what has been painted so far.
    Picture& Develop();

    const Palette& palette;
    Random random;

private:
    const Drawings& m_Drawings;
    std::string m_Svg;
    int m_Gradients = 0;
    std::optional<Picture> m_Picture;
};

}  // namespace lumi::content
