#pragma once

#include "art/Canvas.h"

namespace lumi::content {

/// The bare sky, with stars when the hour has them. Covers the whole canvas.
void PaintSky(Canvas& canvas, float horizon);

/// The sun, or the moon at night.
void PaintSun(Canvas& canvas, Point centre, float radius);

/// A sky with its sun, clouds and birds: how most landscapes begin.
void PaintOpenSky(Canvas& canvas, float horizon, Point sun, float sunRadius);

/// Shafts of light that fan out downwards from `source`.
void PaintSunbeams(Canvas& canvas, Point source, float length);

/// A curtain of northern lights whose hem waves about the line between two heights.
void PaintAurora(Canvas& canvas, float leftY, float rightY, Colour hem);

/// A bank of clouds seen from above, filling the canvas below `y`.
void PaintCloudBank(Canvas& canvas, float y, float puff, Colour top, Colour below);

void PaintMist(Canvas& canvas, float y, float opacity);

/// The snow, petals, leaves or fireflies that the palette asks for.
void PaintAir(Canvas& canvas);

}  // namespace lumi::content
