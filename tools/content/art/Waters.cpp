/*
 * Paints four landscapes around water, each from back to front: sky, far land, water, then
 * whatever stands nearer. PaintWater mirrors the picture as it is when called, so what is painted
 * before it shows in the reflection and what comes after does not; the order of calls is therefore
 * part of each picture. Heights grow downwards, and the fixed ones in a scene have to agree with
 * each other. The sun's or the falls' x is rolled once and passed on, so that sky, water and spray
 * line up.
 */
#include "art/Families.h"
#include "art/Plants.h"
#include "art/Sky.h"

#include <cmath>

namespace lumi::content {
namespace {

/// A swell with a line of foam along its crest.
void PaintWave(Canvas& canvas, float y, float nearness) {
    const Palette& palette = canvas.palette;
    Ridge wave = Rolling(canvas, y, 22, -50);
    // The absolute sine has sharp points where it is zero, and as y grows downwards these stay
    // highest, which gives pointed crests with round troughs between them. Nearer waves are longer
    // and deeper: at a nearness of 0.15 the dip is at most 3.3, at 0.99 it is 21.8. Adding y
    // shifts the pattern, so that rows do not repeat each other.
    for (Point& point : wave.points) point.y += 22 * nearness * std::abs(std::sin(point.x / (50 + 50 * nearness) + y));
    const Colour water = Mix(Mix(palette.sky, palette.zenith, 0.5f + nearness / 2), palette.near, nearness * 0.7f);
    const Colour foam = Mix(palette.Snow(), water, 0.2f + nearness * 0.5f);
    // Far waves let the water behind them show through and near ones cover it: the upper opacity
    // is 0.355 at a nearness of 0.15 and 0.943 at 0.99.
    canvas.Fill(wave.Ground(), {{y - 30, Faded(water, 0.25f + 0.7f * nearness)},
                                {y + 130, Faded(Mix(water, palette.horizon, 0.15f), 0.6f)}});
    Path crest(wave.points);
    // The way back runs from right to left, 1 to 13 lower than the way out, so the two edges never
    // cross and the foam varies in thickness.
    for (auto point = wave.points.rbegin(); point != wave.points.rend(); ++point)
        crest.Line(*point + Point(0, 7 + 6 * std::sin(point->x / 41 + y)));
    // Loose streaks on the face of the wave, 25 to 70 below its crest. They join the crest's path,
    // so one fill gives all the foam the same tone.
    for (int i = 0; i < 14; ++i) {
        const Point at = wave.At(canvas.Roll(0, kWidth), canvas.Roll(25, 70));
        crest.Leaf(at, at + Point(canvas.Roll(50, 130), -4), 3.5f);
    }
    canvas.Fill(crest, Faded(foam, 0.6f));
}

/// A rock face that runs from a screen edge at `edgeX` to its `brink` and drops to `base`.
void PaintCliff(Canvas& canvas, float edgeX, Point brink, float base, float nearness) {
    // The direction from the screen edge into the picture. Every sideways step is multiplied by
    // it, so one outline serves cliffs on both sides.
    const float out = brink.x > edgeX ? 1 : -1;
    const float height = base - brink.y;
    const Point edge{edgeX, brink.y - 50};
    // From the edge over the brink to the foot, which juts out 70 farther than the brink. In
    // PaintCoast the brink at (700, 1280) with a base of 1760 gives a height of 480 and a foot at
    // (630, 1760).
    const Outline face{edge, brink, brink + Point(out * 8, height * 0.35f), brink + Point(out * 45, height * 0.5f),
                       brink + Point(out * 70, height)};
    const Palette& palette = canvas.palette;
    // The corner below the edge is added after roughening, so it stays exactly at the base.
    PaintLand(canvas, Path(Roughen(canvas, face, 0.06f)).Line({edgeX, base}), brink.y + height * 0.4f, nearness);
    // Light and dark slabs in turn, fading out downwards, give the rock its relief. A slab starts
    // at most 0.6 of the height down and is at most 0.38 tall, so none reaches below the base.
    for (int i = 0; i < 22; ++i) {
        const Point from = glm::mix(edge, brink, 0.04f * i) + Point(0, height * canvas.Roll(0.08f, 0.6f));
        const Point size{out * canvas.Roll(25, 60), height * canvas.Roll(0.2f, 0.38f)};
        const Colour tone = i % 2 ? palette.horizon : palette.near;
        canvas.Fill(
            Path({from, from + size * Point(1, 0.08f), from + size * Point(0.9f, 1), from + size * Point(0.1f, 1)}),
            {{from.y, Faded(tone, 0.16f)}, {from.y + size.y, Faded(tone, 0)}});
    }
    // Foliage goes on last, to cover the bare line along the top.
    for (float t = 0; t < 1; t += 0.08f) {
        PaintFoliage(canvas, glm::mix(edge, brink, t) + Point(0, 14), Point(46, 26) * canvas.Roll(0.8f, 1.25f),
                     LeafColour(palette, nearness));
    }
}

// The falling water is a plain box with strands over it. It has straight sides, so PaintFalls
// paints its cliffs afterwards to overlap them.
void PaintCascade(Canvas& canvas, Point lip, float base, float halfWidth) {
    const Palette& palette = canvas.palette;
    canvas.Fill(Path().Box(lip - Point(halfWidth, 0), {lip.x + halfWidth, base}),
                {{lip.y, Mix(palette.Snow(), palette.sky, 0.2f)},
                 {lip.y + 90, Mix(palette.Snow(), palette.sky, 0.55f)},
                 {base, palette.Snow()}});
    for (int i = 0; i < 70; ++i) {
        const Point from = lip + Point{canvas.Roll(-halfWidth, halfWidth), canvas.Roll(0, 0.7f) * (base - lip.y)};
        // Strands end at the base at the latest. With a lip at 1080 and a base of 1720, one may
        // start at 1528 and be 330 long, which would take it to 1858.
        const Point to{from.x, std::min(base, from.y + canvas.Roll(120, 330))};
        canvas.Fill(Path().Leaf(from, to, canvas.Roll(3, 9)), i % 3 ? Faded(kWhite, 0.4f) : Faded(palette.sky, 0.3f));
    }
}

}  // namespace

void PaintLake(Canvas& canvas) {
    const Point sun{canvas.Roll(170, 300), canvas.Roll(860, 960)};
    PaintOpenSky(canvas, 1300, sun, 78);
    PaintRange(canvas, {canvas.Roll(600, 760), 930}, 1400);
    PaintPineRidge(canvas, Rolling(canvas, 1375, 14), 38, 0.35f);
    // The two nearer ridges tilt in opposite ways, one high on the left and the other high on the
    // right, and so frame the lake.
    PaintPineRidge(canvas, Rolling(canvas, 1490, 10, 420), 105, 0.62f);
    PaintPineRidge(canvas, Rolling(canvas, 1540, 10, -400), 125, 0.72f);
    PaintWater(canvas, 1430, sun.x);
    canvas.Landmark("canoe", {canvas.Roll(520, 720), 1700}, 1.1f, 0.9f);
    PaintBoulder(canvas, {840, 2130}, 130, 0.85f);
    PaintBoulder(canvas, {680, 2150}, 70, 0.9f);
    PaintGrass(canvas, Rolling(canvas, 2170, 30), 90, 1);
    PaintReeds(canvas, {80, 2200}, 480);
    PaintReeds(canvas, {1050, 2200}, 380);
}

void PaintCoast(Canvas& canvas) {
    // At dusk the sun stands lower, but still above the waterline at 1360.
    const Point sun{canvas.Roll(240, 380), canvas.palette.hour == Hour::Dusk ? 1250 : 950};
    PaintOpenSky(canvas, 1380, sun, 95);
    PaintRidge(canvas, Craggy(canvas, 1380, 30, -240), 0.1f);
    PaintWater(canvas, 1360, sun.x);
    canvas.Landmark("sailboat", {canvas.Roll(130, 200), 1480}, 0.75f, 0.6f);
    canvas.Landmark("sailboat", {canvas.Roll(440, 520), 1395}, 0.36f, 0.3f);
    const Point lamp{850, 968};
    if (canvas.palette.hour != Hour::Day) {
        // Three nested triangles reach from the lamp to the left edge. They overlap around the
        // axis, so the beam is strongest there and softens outwards. The lighthouse comes later
        // and stands in front of its own light.
        for (const float spread : {150.f, 90.f, 40.f})
            canvas.Fill(Path({lamp, {0, 900 - spread}, {0, 900 + spread}}), Faded(kLamplight, 0.07f));
        canvas.Glow(lamp, Point(170), Faded(kLamplight, 0.7f));
    }
    canvas.Landmark("lighthouse", {lamp.x, 1270}, 1.3f, 0.75f);
    PaintCliff(canvas, kWidth + 20, {700, 1280}, 1760, 0.62f);
    PaintBoulder(canvas, {610, 1765}, 120, 0.72f);
    PaintBoulder(canvas, {860, 1775}, 150, 0.78f);
    PaintBoulder(canvas, {1060, 1770}, 110, 0.72f);
    // The rows lie at 1715, 1809, 1921, 2051 and 2199, so the gaps widen towards the viewer while
    // nearness climbs from 0.15 to 0.99. The boulder goes in after the third row, which lets the
    // last two wash over its foot.
    for (int row = 0; row < 5; ++row) {
        PaintWave(canvas, 1715 + row * (85 + 9.f * row), 0.15f + 0.21f * row);
        if (row == 2) PaintBoulder(canvas, {90, 2060}, 220, 0.92f);
    }
}

void PaintTropic(Canvas& canvas) {
    const Palette& palette = canvas.palette;
    const Point sun{canvas.Roll(520, 640), palette.hour == Hour::Dusk ? 1240 : 930};
    PaintOpenSky(canvas, 1400, sun, 105);
    PaintMountain(canvas, {900, 1210}, 1400, 330, 0.3f, 0);
    PaintMountain(canvas, {190, 1310}, 1400, 190, 0.15f, 0);
    PaintWater(canvas, 1385, sun.x);
    canvas.Landmark("sailboat", {canvas.Roll(360, 440), 1470}, 0.6f, 0.6f);

    const Ridge tide = Rolling(canvas, 1790, 40, -220);
    // Every line of the beach is a copy of the one tide, moved down by `offset`, so the bands stay
    // parallel. Each fill covers all the ground below its line, so they must be painted from the
    // farthest to the nearest.
    const auto strand = [&](float offset, float ripple) {
        Ridge line = tide;
        for (Point& point : line.points) point.y += offset + ripple * std::sin(point.x / 38 + offset);
        return line;
    };
    // The layers add up towards the beach, covering about 22, 39 and 53 percent, so the water
    // looks shallower step by step.
    for (const float offset : {-150.f, -95.f, -45.f})
        canvas.Fill(strand(offset, 6).Ground(), Faded(Mix(palette.horizon, palette.far, 0.5f), 0.22f));
    canvas.Fill(strand(0, 7).Ground(), Faded(palette.Snow(), 0.85f));
    const Colour sand = Mix(Colour(0.96f, 0.82f, 0.6f, 1), palette.middle, palette.hour == Hour::Day ? 0.1f : 0.55f);
    // Wet sand starts 22 below the foam line. The ripples of both lines add up to 11 at most, so a
    // band of foam 11 to 33 wide is left.
    canvas.Fill(strand(22, 4).Ground(), Mix(sand, palette.middle, 0.3f));
    PaintHill(canvas, strand(65, 0), sand, Mix(sand, palette.near, 0.45f));
    PaintPalm(canvas, {1040, 1900}, {900, canvas.Roll(1180, 1280)}, 0.85f);
    PaintPalm(canvas, {20, 2150}, {170, canvas.Roll(900, 1020)}, 1);
    PaintGrass(canvas, Rolling(canvas, 2170, 30), 100, 1);
    PaintFerns(canvas);
}

void PaintFalls(Canvas& canvas) {
    const Palette& palette = canvas.palette;
    const float centre = canvas.Roll(490, 590);
    PaintOpenSky(canvas, 1100, {centre + 60, 800}, 75);
    PaintRidge(canvas, Craggy(canvas, 960, 80), 0.05f);
    PaintPineRidge(canvas, Rolling(canvas, 1050, 16), 75, 0.28f);
    // The cliffs' brinks stand 160 from the centre and their feet only 90, so they close in over
    // the sides of the 150 wide half of the cascade.
    PaintCascade(canvas, {centre, 1080}, 1720, 150);
    PaintCliff(canvas, -20, {centre - 160, 1075}, 1720, 0.45f);
    PaintCliff(canvas, kWidth + 20, {centre + 160, 1060}, 1720, 0.45f);
    PaintTree(canvas, {90, 1300}, 330, 0.62f);
    PaintTree(canvas, {1000, 1370}, 380, 0.62f);
    PaintCliff(canvas, -20, {200, 1320}, 1720, 0.68f);
    PaintCliff(canvas, kWidth + 20, {890, 1390}, 1720, 0.68f);
    // The shore lies 20 above the base of cliffs and cascade, so no gap opens between them and the
    // water. The spray follows, to hide the seam without being mirrored.
    PaintWater(canvas, 1700, centre);
    canvas.Glow({centre, 1670}, {380, 170}, Faded(palette.Snow(), 0.75f));
    for (int i = 0; i < 40; ++i) {
        const float across = canvas.Roll(-1, 1);
        const Point at{centre + across * 190, 1700 - canvas.Roll(0, 22)};
        // Puffs shrink from 1.15 times their size at the centre to 0.45 at the sides, so the cloud
        // thins outwards.
        canvas.Fill(Path().Oval(at, Point(42, 28) * (1.15f - std::abs(across) * 0.7f)), Faded(palette.Snow(), 0.45f));
    }
    // Each rock is its foot in x and y, and its size in z.
    for (const glm::vec3 rock :
         {glm::vec3(260, 1740, 80), glm::vec3(830, 1760, 100), glm::vec3(110, 1850, 130), glm::vec3(990, 1900, 120)})
        PaintBoulder(canvas, Point(rock), rock.z, 0.76f);
    PaintGrass(canvas, Rolling(canvas, 2200, 30), 90, 1);
    PaintFerns(canvas);
}

}  // namespace lumi::content
