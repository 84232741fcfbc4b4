/*
 * Paints four scenes of woods, meadows, crops and blossom, with the helpers for trunks, leaves,
 * bushes and a volcano that they need. Like a stage set, each scene goes from the sky to the
 * foreground, and later layers hide the feet of earlier ones. Helpers gather many shapes in one
 * path before filling it, so overlaps merge into one even surface. Ridges are shared between the
 * ground and what stands on it.
 */
#include "art/Families.h"
#include "art/Plants.h"
#include "art/Sky.h"

#include <cmath>

namespace lumi::content {
namespace {

/// A forest tree whose crown is out of sight.
void PaintTrunk(Canvas& canvas, Point foot, float width, float nearness) {
    // The top lies 20 above the canvas, which keeps the end of the trunk out of the picture.
    const Point top{foot.x + canvas.Roll(-50, 50), -20};
    const Point bend{foot.x + canvas.Roll(-40, 40), foot.y / 2};
    Path wood;
    wood.Stem(foot, bend, top, width, width * 0.55f);
    // Each side gets a root, which starts outside the foot and runs into the trunk three widths
    // up, and a branch.
    for (const float side : {-1.f, 1.f}) {
        wood.Stem(foot + Point(side * width * 0.9f, 20), foot + Point(side * width * 0.25f, -width * 0.4f),
                  foot - Point(0, width * 3), width * 0.5f, width * 0.4f);
        // Uses the same three points as the trunk's curve, so the branch starts on its centre line
        // however far the trunk bends.
        const Point fork = Along(foot, bend, top, canvas.Roll(0.4f, 0.65f));
        wood.Stem(fork, fork + Point(side * 130, -130), fork + Point(side * 190, -520), width * 0.36f, width * 0.08f);
    }
    canvas.Fill(wood, {{300, canvas.palette.Land(nearness + 0.2f)}, {foot.y - 100, canvas.palette.Land(nearness)}});
}

void PaintCanopy(Canvas& canvas, float y, float nearness) {
    const Colour colour = Mix(LeafColour(canvas.palette, nearness), canvas.palette.near, nearness * 0.55f);
    Path leaves;
    leaves.Box({0, 0}, {kWidth, y - 130});
    for (float x = -40; x < kWidth + 80; x += canvas.Roll(80, 130)) {
        // The leaves hang lower at the sides: arch is 0 in the middle, 57.5 a quarter of the way
        // in and 230 at the edges.
        const float arch = std::pow(x / kWidth * 2 - 1, 2.f) * 230;
        const Point centre{x, y - 110 + arch + canvas.Roll(-40, 40)};
        // The oval closes the gap between the clump and the box. At x = 0 its top is y - 200, give
        // or take 40, still above the box's lower edge at y - 130.
        leaves.Oval(centre - Point(0, 130), {110, 190});
        for (int i = 0; i < 60; ++i) {
            // From 70 to 290 degrees the leaves point sideways and down; the top of the clump is
            // already covered.
            const float degrees = canvas.Roll(70, 290);
            const Point at = centre + Heading(degrees) * Point(135, 95) * canvas.Roll(0.5f, 1);
            leaves.Leaf(at, at + Heading(degrees + canvas.Roll(-50, 50)) * (26 + 26 * nearness), 12 + 11 * nearness);
        }
    }
    canvas.Fill(leaves, colour);
}

void PaintGreenHill(Canvas& canvas, const Ridge& ridge, float nearness) {
    PaintHill(canvas, ridge, Mix(canvas.palette.Land(nearness), canvas.palette.light, 0.14f),
              canvas.palette.Land(nearness + 0.14f));
}

void PaintGrove(Canvas& canvas, const Ridge& ridge, int count, float height, float nearness) {
    for (int i = 0; i < count; ++i) {
        const Point foot = ridge.At(canvas.Roll(0, kWidth), 10 + i * height * 0.03f);
        PaintTree(canvas, foot, height * canvas.Roll(0.7f, 1.15f), nearness);
    }
}

/// Rows of flowering bushes that run from the viewer to `vanishing`.
void PaintCropRows(Canvas& canvas, Point vanishing, float top) {
    const Palette& palette = canvas.palette;
    // Each step is 4.5% of the distance to the vanishing point, so lines of bushes spread out
    // towards the viewer. With the vanishing point at 1370 and top at 1462 the first step is 4.14.
    // Top must lie below the vanishing point, or y would never advance.
    for (float y = top; y < kHeight + 100; y += (y - vanishing.y) * 0.045f) {
        // Spacing grows with the same distance, which keeps each row on a straight line through
        // the vanishing point: row 5 is 193.2 to the side at y 1462 and 1050 at y 1870.
        const float spacing = (y - vanishing.y) * 0.42f;
        const float nearness = (y - top) / (kHeight - top);
        Path bushes;
        Path tips;
        for (int row = -22; row <= 22; ++row) {
            const Point at{vanishing.x + row * spacing + canvas.Roll(-0.03f, 0.03f) * spacing, y};
            // A margin of one spacing keeps bushes that still reach into the picture from outside;
            // their half width is 0.36 of it.
            if (at.x < -spacing || at.x > kWidth + spacing) continue;
            bushes.Oval(at, Point(0.36f, 0.2f) * spacing);
            for (int i = 0; i < 16; ++i) {
                const float degrees = canvas.Roll(-85, 85);
                const Point root = at + Heading(degrees) * Point(0.33f, 0.17f) * spacing * canvas.Roll(0.6f, 1);
                // Tips lean less than the spot they grow from: one at 85 degrees points to 38.25.
                tips.Leaf(root, root + Heading(degrees * 0.45f) * spacing * 0.12f, spacing * 0.035f);
            }
        }
        // Haze fades fast, from a share of 0.45 at the top to 0.028 halfway. The loop runs past
        // the canvas, where nearness exceeds 1, and min stops the fourth power from bringing haze
        // back.
        const Colour bloom =
            Mix(Mix(palette.accent, palette.Haze(), 0.45f * std::pow(1 - std::min(nearness, 1.f), 4.f)), palette.near,
                nearness * 0.55f);
        canvas.Fill(bushes, {{y - spacing * 0.2f, Mix(bloom, palette.middle, 0.15f)},
                             {y + spacing * 0.2f, Mix(bloom, palette.near, 0.5f)}});
        canvas.Fill(tips, Mix(bloom, palette.light, 0.16f));
    }
}

void PaintVolcano(Canvas& canvas, Point summit, float base) {
    const Palette& palette = canvas.palette;
    // Follows the slope from the summit at t = 0 to the base at t = 1. Side is -1 for the left
    // edge and 1 for the right; values between give lines down the face.
    const auto flank = [&](float side, float t) {
        return Along(summit + Point(side * 60, 0), summit + Point(side * 290, 330), {summit.x + side * 800, base}, t);
    };
    // Goes up the left flank, over the notched summit and down the right one. The hem must
    // therefore run from right to left; an empty one leaves a straight lower edge.
    const auto cone = [&](float reach, const Outline& hem) {
        Outline outline;
        for (int i = 20; i >= 0; --i) outline.push_back(flank(-1, reach * i / 20));
        outline.insert(outline.end(), {summit + Point(-22, 9), summit + Point(18, 2)});
        for (int i = 0; i <= 20; ++i) outline.push_back(flank(1, reach * i / 20));
        outline.insert(outline.end(), hem.begin(), hem.end());
        return Path(outline);
    };
    const Colour rock = Mix(palette.far, palette.zenith, 0.4f);
    canvas.Fill(cone(1, {}), {{summit.y + 150, rock}, {base, palette.Haze()}});
    constexpr float kSnowLine = 0.27f;
    Outline hem;
    // Sides go from 6/7 to -6/7, since the flanks already supply both ends. Odd points hang below
    // the snow line and even ones rise to it or above, which makes the tongues of snow.
    for (int i = 1; i < 14; ++i)
        hem.push_back(flank(1 - i / 7.f, kSnowLine + (i % 2 ? canvas.Roll(0.03f, 0.13f) : -canvas.Roll(0, 0.05f))));
    canvas.Fill(cone(kSnowLine, hem), palette.Snow());
    Outline shade;
    for (int i = 0; i <= 20; ++i) shade.push_back(flank(1, i / 20.f));
    // Returns up the face along a ragged line, so only the right part is shaded. PaintBlossom puts
    // its sun to the left of the summit, which suits this.
    for (int i = 10; i >= 0; --i) shade.push_back(flank(canvas.Roll(0.2f, 0.4f), i / 10.f));
    canvas.Fill(Path(shade), {{summit.y, Faded(palette.zenith, 0.25f)}, {base, Faded(palette.zenith, 0)}});
}

}  // namespace

void PaintForest(Canvas& canvas) {
    PaintSky(canvas, 1750);
    canvas.Glow({kWidth / 2, 1380}, {640, 800},
                Faded(canvas.palette.light, canvas.palette.hour == Hour::Night ? 0.4f : 0.6f));
    for (int row = 0; row < 4; ++row) {
        const float nearness = 0.03f + 0.27f * row;
        const Ridge floor = Rolling(canvas, 1480 + 165.f * row, 28);
        const float width = 20 + row * (10 + 7.f * row);
        for (const float side : {-1.f, 1.f}) {
            // Trunks start 70, 200, 330 and 460 or a little more from the middle, row by row,
            // which leaves a clearing that widens towards the viewer. The step must stay positive
            // for the loop to end.
            for (float out = 70 + 130.f * row + canvas.Roll(0, 50); out < 580; out += width * canvas.Roll(3, 5.5f)) {
                PaintTrunk(canvas, floor.At(kWidth / 2 + side * out, 10), width * canvas.Roll(0.75f, 1.2f), nearness);
            }
        }
        if (row > 0) PaintCanopy(canvas, 780 - 160.f * row, nearness);
        // The deer goes in before the grass of its row, which then covers its feet.
        if (row == 1) canvas.Landmark("deer", floor.At(canvas.Roll(490, 590), 4), 1.35f, nearness + 0.25f);
        PaintGrass(canvas, floor, 22 + 18.f * row, nearness);
        // Mist lies over the rows painted so far and weakens from 0.3 to 0.1; the nearest row gets
        // none.
        if (row < 3) PaintMist(canvas, 1600 + 165.f * row, 0.3f - 0.1f * row);
        // Painted before the last row, so the nearest trunks stand in front of the beams.
        if (row == 2) PaintSunbeams(canvas, {380, 350}, 1600);
        if (row >= 2) PaintFlowers(canvas, floor, 40, 3.f * row + 2);
    }
    PaintFerns(canvas);
}

void PaintMeadow(Canvas& canvas) {
    PaintOpenSky(canvas, 1330, {canvas.Roll(180, 330), canvas.Roll(960, 1130)}, 88);
    PaintRidge(canvas, Craggy(canvas, 1270, 60), 0);
    const Ridge farthest = Rolling(canvas, 1360, 40, 80);
    PaintGreenHill(canvas, farthest, 0.14f);
    PaintGrove(canvas, farthest, 9, 55, 0.25f);
    const Ridge mill = Rolling(canvas, 1460, 35, -170);
    // The mill comes before the hill it stands on, so the hill covers its foot.
    canvas.Landmark("windmill", mill.At(canvas.Roll(720, 830), 18), 1.35f, 0.65f);
    PaintGreenHill(canvas, mill, 0.28f);
    const Ridge pasture = Rolling(canvas, 1600, 30, 150);
    PaintGreenHill(canvas, pasture, 0.42f);
    const Colour road = Mix(canvas.palette.horizon, canvas.palette.light, 0.5f);
    canvas.Fill(Winding(pasture.At(560, 4), 520, 0), {{1550, Faded(road, 0.6f)}, {2000, Faded(road, 0.25f)}});
    PaintTree(canvas, pasture.At(950, 60), 190, 0.5f);
    PaintTree(canvas, pasture.At(300, 50), 150, 0.5f);
    PaintTree(canvas, pasture.At(110, 230), 470, 0.6f);
    // The nearer verge has grass 105 high instead of 55, and fewer but larger flowers: 24 of size
    // 18 after 46 of size 11.
    for (int row = 0; row < 2; ++row) {
        const Ridge verge = Rolling(canvas, 1900 + 210.f * row, 35, row ? 110 : -130);
        PaintGrass(canvas, verge, 55 + 50.f * row, 0.72f + 0.25f * row);
        PaintFlowers(canvas, verge, 46 - 22 * row, 11 + 7.f * row);
    }
}

void PaintFields(Canvas& canvas) {
    const Point sun{canvas.Roll(380, 520), 1130};
    PaintOpenSky(canvas, 1330, sun, 105);
    PaintRidge(canvas, Craggy(canvas, 1270, 55), 0.02f);
    const Ridge hills = Rolling(canvas, 1360, 30);
    PaintGreenHill(canvas, hills, 0.22f);
    PaintGrove(canvas, hills, 7, 60, 0.3f);
    canvas.Wash({{1450, canvas.palette.Land(0.45f)}, {kHeight, canvas.palette.near}});
    PaintTree(canvas, {160, 1455}, 260, 0.5f);
    // Here y is a height: the cypress at 640 reaches from 1490 up to 1300. The crop rows start at
    // 1462 and are painted last, so they cover the feet.
    for (const Point cypress : {Point(640, 150), Point(900, 230), Point(955, 180), Point(1010, 140)}) {
        canvas.Fill(Path().Leaf({cypress.x, 1490}, {cypress.x, 1450 - cypress.y}, cypress.y * 0.21f),
                    canvas.palette.Land(0.68f));
    }
    canvas.Landmark("farmhouse", {770, 1456}, 1.05f, 0.7f);
    // The rows take the sun's x, so they run towards the point below it.
    PaintCropRows(canvas, {sun.x, 1370}, 1462);
}

void PaintBlossom(Canvas& canvas) {
    const Point sun{canvas.Roll(220, 300), 1000};
    PaintOpenSky(canvas, 1380, sun, 110);
    PaintVolcano(canvas, {canvas.Roll(520, 620), 960}, 1500);
    PaintMist(canvas, 1420, 0.5f);
    const Ridge shore = Rolling(canvas, 1490, 14);
    PaintRidge(canvas, shore, 0.3f);
    PaintGrove(canvas, shore, 18, 75, 0.25f);
    PaintWater(canvas, 1550, sun.x);
    const Ridge bank = Rolling(canvas, 1900, 20, -330);
    canvas.Landmark("pagoda", bank.At(880, 30), 1.8f, 0.85f);
    PaintGreenHill(canvas, bank, 0.72f);
    PaintTree(canvas, bank.At(1050, 90), 330, 0.55f);
    PaintTree(canvas, bank.At(660, 60), 210, 0.55f);
    PaintTree(canvas, bank.At(70, 60), 440, 0.65f);
    PaintGrass(canvas, Rolling(canvas, 2170, 30), 80, 1);
    // Both boughs start 30 outside the canvas, so their cut ends don't show, and come last, in
    // front of everything else.
    PaintBough(canvas, {kWidth + 30, 480}, 262, 148);
    PaintBough(canvas, {-30, 500}, 84, 125);
}

}  // namespace lumi::content
