/*
 * Paints five scenes of rock, snow and cloud from back to front: later paint covers earlier paint,
 * so the order of calls decides what hides what. Nearness runs from 0 at the horizon to 1 at the
 * viewer and picks colours through Palette::Land. A ridge that carries trees or a landmark is kept
 * in a variable, so that what stands on it follows the same line. Positions are rolled on the
 * canvas, so an added or moved roll changes the numbers that later ones get.
 */
#include "art/Families.h"
#include "art/Plants.h"
#include "art/Sky.h"

#include <cmath>

namespace lumi::content {
namespace {

/// A limestone tower with shrubs on its ledges.
void PaintSpire(Canvas& canvas, Point top, float base, float halfWidth, float nearness) {
    const float height = base - top.y;
    // Maps shares of the tower to the canvas: across in half widths from the axis, down from 0 at
    // the top to 1 at the base. With top (330, 1130), base 1640 and half width 82, at(-1.7, 1) is
    // (190.6, 1640).
    const auto at = [&](float across, float down) { return top + Point(across * halfWidth, down * height); };
    const Outline sides = Roughen(canvas,
                                  {at(-1.7f, 1), at(-1.1f, 0.6f), at(-0.95f, 0.2f), at(-0.55f, 0.02f), at(0.45f, 0),
                                   at(0.9f, 0.17f), at(1.05f, 0.55f), at(1.7f, 1)},
                                  0.07f);
    const Colour rock = canvas.palette.Land(nearness);
    // Haze rises towards the base and weakens with nearness: its share there is 0.85 at nearness 0
    // and 0.3 at 0.55. Mix does not clamp, so nearness must not exceed 0.85.
    canvas.Fill(Path(sides),
                {{top.y + height * 0.2f, rock}, {base, Mix(rock, canvas.palette.Haze(), 0.85f - nearness)}});
    Path clefts;
    // Seven clefts start from -0.7 to 0.62 half widths across and end at most 75% of the way down
    // (0.4 + 0.35). They share one path, so crossing clefts don't double the faint light.
    for (int i = 0; i < 7; ++i) {
        const Point from = at(i * 0.22f - 0.7f, canvas.Roll(0.08f, 0.4f));
        clefts.Leaf(from, from + Point(0, height * 0.35f), halfWidth * canvas.Roll(0.05f, 0.13f));
    }
    canvas.Fill(clefts, Faded(canvas.palette.light, 0.09f));
    Path shrubs;
    for (const Point ledge : sides) {
        // The limit is rolled anew for each outline point, so shrubs grow rarer further down and
        // none sits below half the height.
        if (ledge.y < top.y + height * canvas.Roll(0, 0.5f))
            shrubs.Oval(ledge + Point(0, 5), Point(0.2f, 0.12f) * halfWidth * canvas.Roll(0.5f, 1.2f));
    }
    canvas.Fill(shrubs, canvas.palette.Land(nearness + 0.07f));
}

// Snow takes on more ground colour as it comes nearer. The first colour's share of shade grows
// with the square, 0.48 at nearness 0.8 and 0.75 at 1, while the second reaches full shade at 1.
void PaintSnowdrift(Canvas& canvas, const Ridge& ridge, float nearness) {
    const Palette& palette = canvas.palette;
    const Colour shade = Mix(palette.sky, palette.Land(nearness), 0.6f);
    PaintHill(canvas, ridge, Mix(palette.Snow(), shade, nearness * nearness * 0.75f),
              Mix(palette.Snow(), shade, 0.35f + nearness * 0.65f));
}

/// Tall snowy pines at both edges.
void PaintSnowyFrame(Canvas& canvas, const Ridge& ridge) {
    // These are not positions: x is the place along the ridge and y the height of the pine, so the
    // last one stands at 1060 and is 544 to 704 tall.
    for (const Point pine : {Point(150, 330), Point(930, 380), Point(20, 560), Point(1060, 640)}) {
        PaintPine(canvas, ridge.At(pine.x, 60), pine.y * canvas.Roll(0.85f, 1.1f), canvas.palette.Land(0.9f), true);
    }
}

}  // namespace

void PaintPeaks(Canvas& canvas) {
    PaintOpenSky(canvas, 1300, {canvas.Roll(150, 260), canvas.Roll(930, 1000)}, 85);
    PaintRange(canvas, {canvas.Roll(560, 700), canvas.Roll(830, 900)}, 1480);
    PaintMist(canvas, 1440, 0.5f);
    // From here on nearness climbs from 0.3 to 1 while the pines grow from 50 to 250. Each mist
    // must come after the layers it veils and before those that stay crisp.
    PaintRidge(canvas, Craggy(canvas, 1480, 80, 140), 0.3f);
    PaintPineRidge(canvas, Craggy(canvas, 1640, 50, -200), 50, 0.46f);
    PaintMist(canvas, 1750, 0.2f);
    PaintPineRidge(canvas, Rolling(canvas, 1810, 40, 180), 95, 0.63f);
    PaintPineRidge(canvas, Rolling(canvas, 2000, 40, -140), 160, 0.81f);
    PaintPineRidge(canvas, Rolling(canvas, 2230, 30), 250, 1);
}

void PaintPolarNight(Canvas& canvas) {
    const Palette& palette = canvas.palette;
    PaintSky(canvas, 1450);
    // The first band takes 60% of a fixed blue, which sets it apart from the second, painted in
    // the plain accent.
    PaintAurora(canvas, 600, 980, Mix(palette.accent, Colour(0.2f, 0.8f, 1, 1), 0.6f));
    PaintAurora(canvas, 1080, 690, palette.accent);
    PaintRange(canvas, {canvas.Roll(400, 680), 1130}, 1500);
    PaintPineRidge(canvas, Rolling(canvas, 1505, 8), 42, 0.6f);
    PaintWater(canvas, 1530, kWidth / 2);
    const Ridge shore = Rolling(canvas, 1900, 30, 130);
    PaintSnowdrift(canvas, shore, 0.8f);
    // The glow comes before the tent, so that it lights the snow around it and not the canvas in
    // front.
    canvas.Glow(shore.At(360, 30), {260, 130}, Faded(kLamplight, 0.45f));
    canvas.Landmark("tent", shore.At(360, 55), 1.3f, 0.8f);
    const Ridge front = Rolling(canvas, 2100, 35, -90);
    PaintSnowdrift(canvas, front, 1);
    PaintSnowyFrame(canvas, front);
}

void PaintSnowVillage(Canvas& canvas) {
    PaintOpenSky(canvas, 1300, {canvas.Roll(760, 900), 860}, 70);
    PaintRange(canvas, {canvas.Roll(300, 480), 980}, 1420);
    PaintPineRidge(canvas, Rolling(canvas, 1410, 30), 55, 0.32f);
    for (int row = 0; row < 3; ++row) {
        // The rows have nearness 0.3, 0.48 and 0.66, drifts at 1470, 1620 and 1770, and nine,
        // seven and five pines: nearer rows hold fewer but taller trees.
        const float nearness = 0.3f + 0.18f * row;
        const Ridge drift = Rolling(canvas, 1470 + 150.f * row, 40, row % 2 ? 120 : -120);
        PaintSnowdrift(canvas, drift, nearness);
        for (int i = 0; i < 9 - row * 2; ++i) {
            const Point foot = drift.At(canvas.Roll(0, kWidth), 22);
            PaintPine(canvas, foot, (90 + 55.f * row) * canvas.Roll(0.7f, 1.15f), canvas.palette.Land(nearness + 0.2f),
                      true);
        }
        // Cabins alternate between about 660 and 330 across, so a cabin doesn't stand straight in
        // front of the one in the row behind.
        const Point door = drift.At((row % 2 ? 330 : 660) + canvas.Roll(-70, 70), 45 + 12.f * row);
        const float scale = 0.6f + 0.35f * row;
        canvas.Glow(door, Point(190, 70) * scale, Faded(kLamplight, 0.5f));
        canvas.Landmark("cabin", door, scale, nearness + 0.25f);
    }
    const Ridge front = Rolling(canvas, 2030, 40, 80);
    PaintSnowdrift(canvas, front, 0.95f);
    PaintSnowyFrame(canvas, front);
}

void PaintSpires(Canvas& canvas) {
    const Point sun{canvas.Roll(480, 600), 960};
    PaintOpenSky(canvas, 1400, sun, 120);
    // The rolled step must stay above zero or the loop would not end. Feet are 3.4 × 58 = 197 wide
    // before roughening, more than the widest step of 190, so neighbouring towers join at the
    // base.
    for (float x = 0; x < kWidth; x += canvas.Roll(110, 190))
        PaintSpire(canvas, {x, canvas.Roll(1090, 1270)}, 1600, 58, 0);
    PaintMist(canvas, 1480, 0.6f);
    for (const Point top : {Point(330, 1130), Point(720, 1210), Point(1010, 900)})
        PaintSpire(canvas, top + Point(0, canvas.Roll(-60, 60)), 1640, 82, 0.25f);
    PaintMist(canvas, 1570, 0.5f);
    PaintSpire(canvas, {90, canvas.Roll(830, 950)}, 1700, 125, 0.52f);
    // The pagoda's point lies 10 below the top of the next spire, which is painted afterwards and
    // so covers its lowest edge.
    canvas.Landmark("pagoda", {868, 1240}, 0.95f, 0.62f);
    PaintSpire(canvas, {875, 1230}, 1700, 135, 0.55f);
    PaintWater(canvas, 1640, sun.x);
    PaintMist(canvas, 1640, 0.3f);
    canvas.Landmark("canoe", {canvas.Roll(400, 560), 1790}, 1.2f, 0.9f);
    PaintGrass(canvas, Rolling(canvas, 2230, 30), 110, 1);
    PaintReeds(canvas, {60, 2250}, 520);
    PaintReeds(canvas, {1030, 2250}, 420);
}

void PaintBalloons(Canvas& canvas) {
    const Palette& palette = canvas.palette;
    PaintOpenSky(canvas, 1450, {canvas.Roll(420, 620), 1310}, 100);
    // Rows 0 to 5 give nearness 0 to 1. The step down widens with each row: the banks lie at 1420,
    // 1523, 1652, 1807, 1988 and 2195.
    const auto bank = [&](int row) {
        const float nearness = row / 5.f;
        const Colour shade =
            Mix(Mix(palette.sky, palette.far, 0.5f), Mix(palette.zenith, palette.near, 0.5f), nearness * nearness);
        PaintCloudBank(canvas, 1420 + row * (90 + 13.f * row), 38 + 17.f * row,
                       Mix(palette.Snow(), shade, nearness * 0.75f),
                       Mix(palette.horizon, shade, 0.55f + nearness * 0.45f));
    };
    // The mountains go between the banks: bank 1 at 1523 hides the foot of the first, based at
    // 1530, and bank 2 at 1652 that of the second, based at 1650.
    bank(0);
    PaintMountain(canvas, {canvas.Roll(120, 240), 1210}, 1530, 330, 0.2f, 0.35f);
    bank(1);
    PaintMountain(canvas, {canvas.Roll(820, 950), 1300}, 1650, 360, 0.35f, 0.35f);
    for (int row = 2; row <= 5; ++row) bank(row);
    // Each entry holds x, y and scale, from the smallest to the largest, so nearer balloons may
    // cover farther ones.
    for (const glm::vec3 balloon : {glm::vec3(640, 1220, 0.3f), glm::vec3(110, 800, 0.42f), glm::vec3(880, 960, 0.8f),
                                    glm::vec3(330, 1300, 1.45f)}) {
        // The braces fix the order of the two rolls, left to right; arguments in parentheses would
        // have no fixed order.
        const Point foot = Point(balloon) + Point{canvas.Roll(-40, 40), canvas.Roll(-50, 50)};
        canvas.Landmark("balloon", foot, balloon.z, std::min(balloon.z * 0.8f, 1.f));
    }
}

}  // namespace lumi::content
