/*
 * Builds and paints the ground: ridges, hills, mountains, mesas, boulders, winding strips and
 * water. Rolling and Craggy produce a Ridge, a row of evenly spaced points that Ridge::At looks up
 * and Ridge::Ground closes into a fillable Path. Mountains and mesas instead start from a few
 * hand-placed points that Roughen breaks up, then reuse the same edges for body, snow and shade so
 * that the layers meet exactly. Since y grows downwards, the highest point is the one with the
 * smallest y.
 */
#include "art/Terrain.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumi::content {
namespace {

// Rolling spaces its points with these two values and Ridge::At turns an x back into an index with
// them, so both must use the same pair. For x = 0 the index is 60 / 6 = 10, the point that lies at
// 0.
constexpr float kMargin = 60;
constexpr float kRidgeStep = 6;

float TopOf(const Ridge& ridge) {
    // Needs at least one point, as std::ranges::min has no result for an empty range.
    return std::ranges::min(ridge.points, {}, [](Point point) { return point.y; }).y;
}

// Goes along `first` and back along `second`. Two outlines that start at the same end therefore
// become one closed loop without crossing over.
Outline Joined(Outline first, const Outline& second) {
    first.insert(first.end(), second.rbegin(), second.rend());
    return first;
}

/// The start of a descending outline, down to row `y`.
Outline Above(const Outline& slope, float y) {
    // The search skips the first point, so the result holds at least the start of the slope even
    // when `y` lies above it.
    return {slope.begin(), std::find_if(slope.begin() + 1, slope.end(), [y](Point point) { return point.y > y; })};
}

}  // namespace

Point Ridge::At(float x, float sunk) const {
    const int index = static_cast<int>((x + kMargin) / kRidgeStep);
    // Takes the nearest point to the left without blending, which is at most one step of 6 away.
    // Positions beyond the ends use the end points. A positive `sunk` moves the result down into
    // the ground.
    return {x, points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)].y + sunk};
}

Path Ridge::Ground() const {
    // Closes the shape along the bottom from right to left, so the points must run from left to
    // right.
    return Path(points).Line({kWidth + kMargin, kHeight}).Line({-kMargin, kHeight});
}

Ridge Rolling(Canvas& canvas, float y, float swing, float tilt) {
    const Point phase{canvas.Roll(0, 6.3f), canvas.Roll(0, 6.3f)};
    const float length = canvas.Roll(190, 280);
    Ridge ridge;
    for (float x = -kMargin; x <= kWidth + kMargin; x += kRidgeStep) {
        // The weights add up to 1, so the wave stays within `swing` of `y`. The tilt adds half its
        // amount at the right edge and takes half away at the left.
        const float wave = 0.75f * std::sin(x / length + phase.x) + 0.25f * std::sin(x * 2.1f / length + phase.y);
        ridge.points.emplace_back(x, y + swing * wave + tilt * (x / kWidth - 0.5f));
    }
    return ridge;
}

Ridge Craggy(Canvas& canvas, float y, float swing, float tilt) {
    Ridge ridge = Rolling(canvas, y, swing * 0.6f, tilt);
    // Lays three sizes of jagged line over the rolling one. With a swing of 100, corners every 29,
    // 11 and 4 points move by up to 58, 22 and 8, so broad crags carry finer ones.
    for (const std::size_t span : {29, 11, 4}) {
        const float reach = swing * static_cast<float>(span) / 50;
        float from = 0;
        float to = canvas.Roll(-reach, reach);
        for (std::size_t i = 0; i < ridge.points.size(); ++i) {
            // The old target becomes the new start, so the line stays unbroken where one stretch
            // ends and the next begins.
            if (i % span == 0) from = std::exchange(to, canvas.Roll(-reach, reach));
            ridge.points[i].y += glm::mix(from, to, static_cast<float>(i % span) / static_cast<float>(span));
        }
    }
    return ridge;
}

// Each round puts a shifted point into every segment, so n points become 2n - 1: five give 9, then
// 17. Existing points stay put, which keeps ends joined and closed outlines closed. `outline` must
// not be empty.
Outline Roughen(Canvas& canvas, Outline outline, float roughness, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        Outline finer{outline.front()};
        for (std::size_t i = 1; i < outline.size(); ++i) {
            const Point side = outline[i] - outline[i - 1];
            const Point on = outline[i - 1] + side * canvas.Roll(0.35f, 0.65f);
            // The shift is a share of the segment's own length, so it shrinks as the segments do.
            // With a roughness of 0.07, a segment of 100 moves by up to 7.
            finer.push_back(on + Point(side.y, -side.x) * canvas.Roll(-roughness, roughness));
            finer.push_back(outline[i]);
        }
        outline = std::move(finer);
    }
    return outline;
}

void PaintLand(Canvas& canvas, const Path& land, float top, float nearness) {
    const Colour colour = canvas.palette.Land(nearness);
    // Far land fades most towards its foot: nearness 0.2 mixes in 0.48 of haze, and nearness 1
    // none.
    canvas.Fill(land, {{top + 40, colour}, {top + 380, Mix(colour, canvas.palette.Haze(), 0.6f * (1 - nearness))}});
}

void PaintRidge(Canvas& canvas, const Ridge& ridge, float nearness) {
    PaintLand(canvas, ridge.Ground(), TopOf(ridge), nearness);
}

void PaintHill(Canvas& canvas, const Ridge& ridge, Colour crest, Colour foot) {
    const float top = TopOf(ridge);
    canvas.Fill(ridge.Ground(), {{top, crest}, {top + 330, foot}});
    Outline rim = ridge.points;
    // Lowers a copy of the ridge by 1 to 13, so it never crosses the original and the strip
    // between them makes a light rim of uneven width.
    for (Point& point : rim) point.y += 7 + 6 * std::sin(point.x / 170 + top);
    canvas.Fill(Path(Joined(ridge.points, rim)), Faded(canvas.palette.light, 0.14f));
}

void PaintMountain(Canvas& canvas, Point summit, float base, float halfWidth, float nearness, float snowShare) {
    const Palette& palette = canvas.palette;
    const float height = base - summit.y;
    // Measures from the summit: `across` in half widths, `down` in shares of the height, with 1 at
    // the base.
    const auto at = [&](float across, float down) { return summit + Point(across * halfWidth, down * height); };
    const auto slope = [&](float side) {
        const float shoulder = canvas.Roll(0.28f, 0.45f);
        // The last knee lies at 1.3 heights, so the straight closing edge falls below the base.
        const Outline knees{summit, at(side * shoulder * 0.68f, shoulder),
                            at(side * (shoulder * 0.68f + 0.08f), shoulder + 0.03f), at(side, 1),
                            at(side * 1.5f, 1.3f)};
        return Roughen(canvas, knees, 0.07f);
    };
    // Both slopes are rolled once and kept, because snow and shade must follow the very same
    // edges. Calling `slope` again would give another outline.
    const Outline left = slope(-1);
    const Outline right = slope(1);
    const Colour rock = palette.Land(nearness);
    canvas.Fill(Path(Joined(left, right)),
                {{summit.y + height * 0.35f, rock}, {base, Mix(rock, palette.Haze(), 0.7f)}});

    if (snowShare > 0) {
        const float line = summit.y + height * snowShare;
        Outline cap = Above(left, line);
        const Outline capRight = Above(right, line);
        constexpr int kTongues = 10;
        Outline hem{cap.back()};
        for (int i = 1; i < kTongues; ++i) {
            const float t = static_cast<float>(i) / kTongues;
            // Odd points stretch away from the summit into tongues of snow and even ones draw back
            // towards it. The first and last hem points stay on the slopes, so the cap meets the
            // edges of the rock.
            const float reach = i % 2 ? canvas.Roll(0.05f, 0.4f) : -canvas.Roll(0, 0.22f);
            hem.push_back(summit + (glm::mix(cap.back(), capRight.back(), t) - summit) * (1 + reach));
        }
        hem.push_back(capRight.back());
        std::ranges::copy(Roughen(canvas, hem, 0.12f, 2), std::back_inserter(cap));
        canvas.Fill(Path(Joined(cap, capRight)), palette.Snow());
    }

    const Colour shade = Mix(palette.zenith, palette.Land(nearness + 0.4f), 0.3f);
    const std::vector<Stop> shadow{{summit.y, Faded(shade, 0.42f)}, {base, Faded(shade, 0.04f)}};
    const Outline spine{summit,           at(0.04f, 0.16f), at(-0.06f, 0.33f),
                        at(0.12f, 0.55f), at(0.02f, 0.75f), at(0.3f, 1.3f)};
    // Shades everything between the crooked spine and the right slope. It follows the snow so that
    // the cap is darkened too.
    canvas.Fill(Path(Joined(Roughen(canvas, spine, 0.16f, 2), right)), shadow);
    // Index 16 needs a slope of at least 17 points. Five knees reach that after two rounds of
    // Roughen, so its default number of rounds must not drop below two.
    for (const std::size_t knee : {5, 16}) {
        const Point from = left[knee];
        const Outline gully{from, from + Point(0.1f * halfWidth, 0.2f * height),
                            from + Point(0.06f * halfWidth, 0.45f * height), from + Point(0, 0.2f * height), from};
        canvas.Fill(Path(Roughen(canvas, gully, 0.13f, 2)),
                    {{from.y, Faded(shade, 0.25f)}, {from.y + height * 0.45f, Faded(shade, 0)}});
    }
}

void PaintRange(Canvas& canvas, Point summit, float base) {
    const float height = base - summit.y;
    // The outer peaks go first, then the inner ones, and the main summit last, so each nearer peak
    // covers those behind it.
    for (const float offset : {-560.f, 520.f, -290.f, 300.f}) {
        const Point lesser = summit + Point{offset + canvas.Roll(-40, 40), height * canvas.Roll(0.22f, 0.42f)};
        PaintMountain(canvas, lesser, base, height * 0.85f, 0.04f, 0.27f);
    }
    PaintMountain(canvas, summit, base, height * 1.1f, 0.2f, 0.36f);
}

void PaintMesa(Canvas& canvas, Point top, float base, float halfWidth, float nearness) {
    const float height = base - top.y;
    const auto wall = [&](float side) {
        const float ledge = canvas.Roll(0.1f, 0.3f);
        const auto at = [&](float out, float down) {
            // Counts `out` from the rim in heights, so a wider mesa gets a longer top but the same
            // slope at its foot.
            return top + Point(side * (halfWidth + out * height), down * height);
        };
        return Roughen(canvas,
                       {top, at(-0.04f, 0), at(-0.02f, ledge), at(0.02f, ledge + 0.02f), at(0.05f, 0.55f),
                        at(0.28f, 0.74f), at(0.36f, 0.76f), at(0.9f, 1.15f)},
                       0.05f, 2);
    };
    const Outline left = wall(-1);
    const Outline right = wall(1);
    const Palette& palette = canvas.palette;
    const Colour rock = Mix(palette.Land(nearness), palette.accent, 0.18f);
    const Colour seam = Mix(rock, palette.light, 0.16f);
    std::vector<Stop> strata;
    // Each seam starts sharply, within 2, and fades over its thickness. Even the thickest, 0.06 of
    // the height, ends before the next begins on a mesa of ordinary height, so the stops keep
    // running downwards.
    for (const float down : {0.07f, 0.22f, 0.4f, 0.52f}) {
        const float y = top.y + height * down;
        const float thickness = height * canvas.Roll(0.02f, 0.06f);
        strata.insert(strata.end(), {{y, rock}, {y + 2, seam}, {y + 2 + thickness, rock}});
    }
    strata.push_back({base + 40, Mix(rock, palette.Haze(), 0.6f * (1 - nearness))});
    canvas.Fill(Path(Joined(left, right)), strata);

    const Colour shade = palette.Land(nearness + 0.45f);
    const Outline corner{top, top + Point(halfWidth * 0.35f, 4), top + Point(halfWidth * 0.25f, height * 0.56f),
                         top + Point(halfWidth + height * 0.2f, height * 1.15f)};
    Path shadow(Joined(Roughen(canvas, corner, 0.04f, 2), right));
    // Cracks cover the lit part of the face, left of the shaded corner, and share its path and
    // fill.
    for (float x = -halfWidth * 0.75f; x < halfWidth * 0.1f; x += canvas.Roll(22, 50)) {
        const Point from = top + Point(x, height * canvas.Roll(0.04f, 0.25f));
        shadow.Leaf(from, {from.x - 4, top.y + height * 0.6f}, canvas.Roll(3, 8));
    }
    canvas.Fill(shadow, {{top.y, Faded(shade, 0.5f)}, {base, Faded(shade, 0.1f)}});
}

Path Winding(Point source, float width, float phase) {
    Outline left;
    Outline right;
    // The limit of 1.02 makes sure that t gets to 1 despite rounding, so the strip reaches the
    // bottom of the canvas.
    for (float t = 0; t < 1.02f; t += 0.01f) {
        // Squaring t packs the bends together near the source, as distance would. With a width of
        // 400 the strip is 6 wide at the source, 136 at t = 0.5 and 466 at t = 1.
        const float y = glm::mix(source.y, kHeight, t * t);
        const float x = source.x + std::sin(t * 13 + phase) * 260 * t;
        left.emplace_back(x - 3 - width * t * t / 2 - 30 * t, y);
        right.emplace_back(x + 3 + width * t * t / 2 + 30 * t, y);
    }
    return Path(Joined(left, right));
}

void PaintBoulder(Canvas& canvas, Point foot, float size, float nearness) {
    const auto at = [&](float x, float y) { return foot + Point(x, y) * size; };
    // Peak and shoulder are rolled once and used by both fills, so the lit facet fits the outline.
    const Point peak = at(canvas.Roll(-0.3f, 0), -canvas.Roll(0.75f, 1));
    const Point shoulder = at(-0.72f, -canvas.Roll(0.4f, 0.6f));
    const Colour rock = canvas.palette.Land(nearness);
    canvas.Fill(Path({at(-1, 0), shoulder, peak, at(0.45f, -0.68f), at(0.8f, -0.35f), at(1, 0), at(0, 0.07f)}), rock);
    canvas.Fill(Path({at(-1, 0), shoulder, peak, at(0.05f, -0.5f), at(-0.4f, -0.3f)}),
                Mix(rock, canvas.palette.horizon, 0.16f));
}

void PaintWater(Canvas& canvas, float shore, float sunX) {
    const Palette& palette = canvas.palette;
    canvas.Reflect(shore, Mix(palette.zenith, palette.middle, 0.35f));
    canvas.Wash({{shore, Faded(palette.light, 0.3f)}, {shore + 14, Faded(palette.light, 0)}});
    for (int i = 0; i < 150; ++i) {
        const bool track = i % 2 == 0;
        // Squaring crowds the glints near the shore. At a depth of 0.25, those in the sun's track
        // lie 140 below it, within 82.5 of `sunX`, and have an opacity of about 0.5.
        const float depth = std::pow(canvas.Roll(0.08f, 1), 2.f);
        const float x = track ? sunX + canvas.Roll(-1, 1) * (45 + 150 * depth) : canvas.Roll(0, kWidth);
        const Point at{x, shore + depth * (track ? 560 : 850)};
        const Point reach{canvas.Roll(12, 40) * (1 + 2 * depth), 0};
        canvas.Fill(Path().Leaf(at - reach, at + reach, 2 + 4 * depth),
                    Faded(palette.light, (track ? 0.6f : 0.22f) * (1 - depth * 0.7f)));
    }
}

}  // namespace lumi::content
