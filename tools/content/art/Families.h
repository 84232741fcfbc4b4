#pragma once

#include "art/Canvas.h"

// Each function paints one family of landscapes. Their numbers are positions on the canvas, placed by eye: the sky
// stays quiet behind the board, the subject stands about the middle, and the foreground is dark behind the buttons.
namespace lumi::content {

// Highlands.cpp
void PaintPeaks(Canvas& canvas);
void PaintPolarNight(Canvas& canvas);
void PaintSnowVillage(Canvas& canvas);
void PaintSpires(Canvas& canvas);
void PaintBalloons(Canvas& canvas);

// Waters.cpp
void PaintLake(Canvas& canvas);
void PaintCoast(Canvas& canvas);
void PaintTropic(Canvas& canvas);
void PaintFalls(Canvas& canvas);

// Lowlands.cpp
void PaintForest(Canvas& canvas);
void PaintMeadow(Canvas& canvas);
void PaintFields(Canvas& canvas);
void PaintBlossom(Canvas& canvas);

// Drylands.cpp
void PaintDunes(Canvas& canvas);
void PaintCanyon(Canvas& canvas);
void PaintSavanna(Canvas& canvas);

}  // namespace lumi::content
