#pragma once

#include "art/Terrain.h"

namespace lumi::content {

void PaintPine(Canvas& canvas, Point foot, float height, Colour colour, bool snowy = false);

/// A ridge covered in pines of about `height`.
void PaintPineRidge(Canvas& canvas, const Ridge& ridge, float height, float nearness);

/// A mass of leaves, lit from the upper left.
void PaintFoliage(Canvas& canvas, Point centre, Point radii, Colour colour);

/// A broad-leaved tree, in blossom or autumn colours when the palette's air says so.
void PaintTree(Canvas& canvas, Point foot, float height, float nearness);

/// The colour of broad leaves at a distance.
Colour LeafColour(const Palette& palette, float nearness);

void PaintPalm(Canvas& canvas, Point foot, Point crown, float nearness);
void PaintFrond(Canvas& canvas, Point root, float degrees, float length, Colour colour);
void PaintAcacia(Canvas& canvas, Point foot, float height, float nearness);

/// A flowering bough that forks as it grows from `root`.
void PaintBough(Canvas& canvas, Point root, float degrees, float length);

/// A ridge fringed with blades of about `height`.
void PaintGrass(Canvas& canvas, const Ridge& ridge, float height, float nearness);
void PaintFlowers(Canvas& canvas, const Ridge& ridge, int count, float size);
void PaintReeds(Canvas& canvas, Point foot, float height);

/// Ferns that lean in from both bottom corners.
void PaintFerns(Canvas& canvas);

}  // namespace lumi::content
