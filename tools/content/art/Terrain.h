#pragma once

#include "art/Canvas.h"

namespace lumi::content {

/// A skyline from beyond the left edge to beyond the right, with evenly spaced points.
struct Ridge {
    Outline points;

    /// The point of the skyline at `x`, moved `sunk` into the ground.
    Point At(float x, float sunk = 0) const;

    /// The land below the skyline.
    Path Ground() const;
};

/// A smooth skyline that swings by up to `swing` about `y`, and falls by `tilt` from left to right.
Ridge Rolling(Canvas& canvas, float y, float swing, float tilt = 0);

/// The same, broken up into crags.
Ridge Craggy(Canvas& canvas, float y, float swing, float tilt = 0);

/// Breaks each side of an outline into many, displaced by up to `roughness` of its length.
Outline Roughen(Canvas& canvas, Outline outline, float roughness, int rounds = 3);

/// Fills a shape in the colour of its distance, with haze gathering below `top`.
void PaintLand(Canvas& canvas, const Path& land, float top, float nearness);
void PaintRidge(Canvas& canvas, const Ridge& ridge, float nearness);

/// A hill whose crest catches the light.
void PaintHill(Canvas& canvas, const Ridge& ridge, Colour crest, Colour foot);

/// A peak lit from the left. `snowShare` is how much of its height is white.
void PaintMountain(Canvas& canvas, Point summit, float base, float halfWidth, float nearness, float snowShare);

/// A row of snowy peaks across the canvas, the tallest of them at `summit`.
void PaintRange(Canvas& canvas, Point summit, float base);

/// A flat-topped tower of layered rock on a skirt of scree.
void PaintMesa(Canvas& canvas, Point top, float base, float halfWidth, float nearness);

/// A river or road that winds from `source` to the bottom edge, where it is `width` across.
Path Winding(Point source, float width, float phase);

void PaintBoulder(Canvas& canvas, Point foot, float size, float nearness);

/// Mirrors the picture into water below `shore`, with a glittering track below the sun.
void PaintWater(Canvas& canvas, float shore, float sunX);

}  // namespace lumi::content
