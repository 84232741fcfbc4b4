/*
 * Paints the sky and what hangs in it, from the background gradient to stars, clouds, sun, aurora,
 * mist and falling snow or leaves. PaintSky covers the whole canvas, so it has to run before
 * anything that should stay visible; PaintOpenSky shows the usual order. The palette steers the
 * rest: its hour picks stars, moon and cloud strength, and its air picks what PaintAir scatters.
 * Soft edges come from gradients down the canvas whose stops fade to zero opacity.
 */
#include "art/Sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumi::content {
namespace {

void PaintStars(Canvas& canvas, int count, float bottom) {
    for (int i = 0; i < count; ++i) {
        const Point at = canvas.Spot(0, bottom);
        // Opacity falls towards `bottom`, where a star keeps 0.15 of what it would have at the
        // top, so the stars thin out into the glow of the horizon.
        const Colour colour = Faded(kWhite, canvas.Roll(0.35f, 1) * (1 - at.y / bottom * 0.85f));
        Path star;
        star.Disc(at, canvas.Roll(1, 2.6f));
        // Every thirtieth star, the first included, gets a glow and a four-pointed cross. A count
        // of 60 gives two of them and 320 gives eleven.
        if (i % 30 == 0) {
            canvas.Glow(at, Point(22), Faded(kWhite, colour.a * 0.3f));
            star.Leaf(at - Point(13, 0), at + Point(13, 0), 2.5f).Leaf(at - Point(0, 13), at + Point(0, 13), 2.5f);
        }
        canvas.Fill(star, colour);
    }
}

void PaintMilkyWay(Canvas& canvas, float horizon) {
    const Point from{-50, horizon - 350};
    const Point to{kWidth + 50, 150};
    for (int i = 0; i < 12; ++i) {
        const Colour tint = i % 2 ? canvas.palette.horizon : canvas.palette.accent;
        // Dividing by 11, not 12, puts the first and last glow exactly on the two ends.
        canvas.Glow(glm::mix(from, to, i / 11.f), Point(canvas.Roll(170, 300)), Faded(tint, 0.1f));
    }
    Path dust;
    for (int i = 0; i < 600; ++i) {
        const Point on = glm::mix(from, to, canvas.Roll(0, 1));
        // Adding two rolls crowds the dust along the middle of the band: it reaches 220 to either
        // side, but seldom that far.
        const Point at = on + Point(0, canvas.Roll(-130, 130) + canvas.Roll(-90, 90));
        dust.Disc(at, canvas.Roll(0.7f, 1.5f));
    }
    canvas.Fill(dust, Faded(kWhite, 0.5f));
}

/// A heap of puffs on a flat base that melts into the sky.
void PaintCloud(Canvas& canvas, Point base, float width, float opacity) {
    constexpr int kPuffs = 9;
    Path cloud;
    float tallest = 0;
    for (int i = 0; i < kPuffs; ++i) {
        const float t = (i + 0.5f) / kPuffs;
        // Zero at the ends of the cloud and 1 in the middle, where puffs are both larger and
        // lifted higher. For a width of 400 the middle puff has a radius between about 42 and 61,
        // while those at the ends stay near 22.
        const float swell = std::pow(std::sin(t * std::numbers::pi_v<float>), 1.6f);
        const float radius = width * (0.055f + 0.085f * swell * canvas.Roll(0.6f, 1.15f));
        const float lift = radius * swell * canvas.Roll(0.3f, 1);
        cloud.Disc({base.x + (t - 0.5f) * width, base.y - lift}, radius);
        tallest = std::max(tallest, radius + lift);
    }
    const Palette& palette = canvas.palette;
    const Colour lit = Mix(palette.light, palette.hour == Hour::Day ? kWhite : palette.horizon, 0.6f);
    // Opacity starts at the top of the tallest puff and is gone just below the base. That hides
    // the lower halves of the discs and makes the base look flat.
    canvas.Fill(cloud, {{base.y - tallest, Faded(lit, opacity)},
                        {base.y - tallest * 0.35f, Faded(lit, opacity * 0.6f)},
                        {base.y + width * 0.02f, Faded(lit, 0)}});
    canvas.Fill(Path().Leaf(base - Point(width * 0.75f, 6), base + Point(width * 0.7f, -6), width * 0.03f),
                Faded(lit, opacity * 0.3f));
}

void PaintClouds(Canvas& canvas, float horizon) {
    const Palette& palette = canvas.palette;
    const float strength = palette.hour == Hour::Night ? 0.25f : palette.hour == Hour::Dusk ? 0.7f : 1;
    for (int i = 0; i < 9; ++i) {
        const Point at = canvas.Spot(horizon - 650, horizon - 120);
        const Point reach{canvas.Roll(130, 330), 0};
        canvas.Fill(Path().Leaf(at - reach, at + reach, canvas.Roll(6, 15)), Faded(palette.light, 0.2f * strength));
    }
    for (int i = 0; i < 4; ++i) {
        // Clouds alternate between the left and the right, which leaves the middle freer. They
        // also go down the sky and gain opacity, from 0.36 to 0.75 before `strength`.
        const float x = i % 2 ? canvas.Roll(760, 1080) : canvas.Roll(0, 330);
        const float y = glm::mix(590.f, horizon - 230, i / 3.f) + canvas.Roll(-40, 40);
        PaintCloud(canvas, {x, y}, canvas.Roll(340, 560), (0.36f + 0.13f * i) * strength);
    }
}

void PaintBirds(Canvas& canvas, Point centre) {
    Path flock;
    for (int i = 0; i < 5; ++i) {
        // Each bird is 46 further right and 12 higher than the one before, give or take the rolls,
        // so the flock trails in a slanting line.
        const Point at = centre + Point{i * 46 + canvas.Roll(-10, 10), canvas.Roll(-45, 45) - i * 12};
        const float span = canvas.Roll(12, 21);
        for (const float side : {-1.f, 1.f}) {
            flock.Stem(at, at + Point(side * 0.4f, -0.65f) * span, at + Point(side, -0.4f) * span, span * 0.22f);
        }
    }
    canvas.Fill(flock, Faded(canvas.palette.Land(0.8f), 0.6f));
}

}  // namespace

void PaintSky(Canvas& canvas, float horizon) {
    const Palette& palette = canvas.palette;
    // One curve through the three colours, since a plain three-stop gradient shows a crease at its middle.
    const Colour pull = 1.7f * palette.sky - 0.35f * (palette.zenith + palette.horizon);
    // The curve is sampled into 13 stops. Halfway, at t = 0.5, the colour is 0.85 sky with 0.075
    // each of zenith and horizon, because `pull` overshoots the sky colour to draw the curve close
    // to it.
    constexpr int kSteps = 12;
    std::vector<Stop> stops;
    for (int step = 0; step <= kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        // The power delays the change: t reaches 0.5 only at about 0.62 of the way down, so the
        // upper colours take more room.
        const float t = std::pow(share, 1.45f);
        const Colour colour = Mix(Mix(palette.zenith, pull, t), Mix(pull, palette.horizon, t), t);
        // The last stop lies 120 above the horizon, so the final stretch has the full horizon
        // colour.
        stops.push_back({share * (horizon - 120), Faded(colour, 1)});
    }
    canvas.Fill(Path().Box({0, 0}, {kWidth, kHeight}), stops);

    // White titles stand on the upper sky.
    const Colour veil = Deepened(palette.zenith);
    canvas.Wash(
        {{0, Faded(veil, 0.35f)}, {400, Faded(veil, 0.32f)}, {700, Faded(veil, 0.17f)}, {1000, Faded(veil, 0)}});

    if (palette.hour == Hour::Dusk) PaintStars(canvas, 60, 620);
    if (palette.hour == Hour::Night) {
        PaintMilkyWay(canvas, horizon);
        PaintStars(canvas, 320, horizon - 100);
    }
}

void PaintSun(Canvas& canvas, Point centre, float radius) {
    const Palette& palette = canvas.palette;
    const bool moon = palette.hour == Hour::Night;
    canvas.Glow(centre, Point(720, 600), Faded(palette.horizon, moon ? 0.25f : 0.5f));
    canvas.Glow(centre, Point(radius * 3.2f), Faded(palette.light, moon ? 0.35f : 0.6f));
    // The smaller halo lies inside the larger one, so the light builds up in two steps towards the
    // disc.
    for (const float halo : {1.75f, 1.33f})
        canvas.Fill(Path().Disc(centre, radius * halo), Faded(palette.light, 0.09f));
    canvas.Fill(Path().Disc(centre, radius),
                {{centre.y - radius, Mix(palette.light, kWhite, 0.6f)}, {centre.y + radius, palette.light}});
    // Only the moon goes on to get craters.
    if (!moon) return;

    Path craters;
    craters.Disc(centre + Point(-0.35f, -0.25f) * radius, radius * 0.24f)
        .Disc(centre + Point(0.35f, 0.3f) * radius, radius * 0.18f)
        .Disc(centre + Point(-0.2f, 0.5f) * radius, radius * 0.11f)
        .Disc(centre + Point(0.35f, -0.45f) * radius, radius * 0.1f);
    canvas.Fill(craters, Faded(palette.sky, 0.12f));
}

void PaintOpenSky(Canvas& canvas, float horizon, Point sun, float sunRadius) {
    // PaintSky comes first because it covers everything. The sun follows the clouds, so no cloud
    // crosses its disc, and the birds pass in front of both.
    PaintSky(canvas, horizon);
    PaintClouds(canvas, horizon);
    PaintSun(canvas, sun, sunRadius);
    if (canvas.palette.hour != Hour::Night) PaintBirds(canvas, {canvas.Roll(120, 720), canvas.Roll(680, 800)});
}

void PaintSunbeams(Canvas& canvas, Point source, float length) {
    const Colour light = canvas.palette.light;
    // A heading of 180 points straight down, so the beams fan out to both sides of it. They start
    // at least 9 degrees apart and are at most 6 wide, which keeps a gap of 3 or more between
    // them.
    for (float angle = 140; angle < 222; angle += canvas.Roll(9, 16)) {
        // The factor 1.5 lets slanting beams reach the depth where the gradient ends. At the
        // widest heading, 228 degrees, 1.5 times the cosine of 48 is still just above 1, so no cut
        // end shows.
        const Outline beam{source, source + Heading(angle) * length * 1.5f,
                           source + Heading(angle + canvas.Roll(2, 6)) * length * 1.5f};
        canvas.Fill(Path(beam), {{source.y, Faded(light, 0)},
                                 {source.y + length * 0.3f, Faded(light, 0.15f)},
                                 {source.y + length, Faded(light, 0)}});
    }
}

void PaintAurora(Canvas& canvas, float leftY, float rightY, Colour hem) {
    constexpr float kStrip = 3;
    const float phase = canvas.Roll(0, 6);
    const Colour crest = Mix(hem, Colour(0.6f, 0.35f, 1, 1), 0.7f);
    // The gradients run down the canvas only, so the curtain is cut into strips 3 wide, each with
    // stops that follow the hem at its own x.
    for (float x = 0; x < kWidth; x += kStrip) {
        const float y =
            glm::mix(leftY, rightY, x / kWidth) + 70 * std::sin(x / 150 + phase) + 22 * std::sin(x / 57 + phase * 2);
        // Stays between 0.15 and 0.85 and sets both height and opacity, so tall folds are also the
        // bright ones. Heights run from 277 to 543.
        const float folds =
            0.5f + 0.22f * std::sin(x / 83 + phase * 3) + 0.08f * std::sin(x / 13) + 0.05f * std::sin(x / 4.7f);
        const float height = 220 + 380 * folds;
        canvas.Fill(Path().Box({x, y - height}, {x + kStrip, y + 40}),
                    {{y - height, Faded(crest, 0)},
                     {y - height * 0.45f, Faded(Mix(hem, crest, 0.5f), folds * 0.36f)},
                     {y - 12, Faded(hem, folds)},
                     {y + 10, Faded(hem, folds * 0.3f)},
                     {y + 40, Faded(hem, 0)}});
    }
}

void PaintCloudBank(Canvas& canvas, float y, float puff, Colour top, Colour below) {
    const float phase = canvas.Roll(0, 6);
    Path bank;
    // The body starts 0.6 puffs below `y`, low enough for the discs to hide its straight top edge.
    // It ends six puffs below `y` or at the canvas bottom, whichever comes first.
    bank.Box({0, y + puff * 0.6f}, {kWidth, std::min(kHeight, y + puff * 6)});
    // Strides of at most 1.1 puffs against radii of at least 0.65 make neighbouring discs overlap.
    // `puff` must be above zero, or x would not advance.
    for (float x = -puff; x < kWidth + puff; x += puff * canvas.Roll(0.6f, 1.1f)) {
        const Point centre{x, y + puff * (0.4f + 0.5f * std::sin(x / (puff * 2.2f) + phase))};
        bank.Disc(centre, puff * canvas.Roll(0.65f, 1.15f));
    }
    canvas.Fill(bank, {{y - puff, top}, {y + puff * 2, below}});
}

void PaintMist(Canvas& canvas, float y, float opacity) {
    for (int i = 0; i < 3; ++i) {
        // Centres lie at most 790 apart and the glows reach at least 420 to each side, so the
        // three join into one band.
        const Point centre{i * 450 + canvas.Roll(-80, 260), y + canvas.Roll(-30, 30)};
        canvas.Glow(centre, {canvas.Roll(420, 620), canvas.Roll(60, 110)}, Faded(canvas.palette.horizon, opacity));
    }
}

void PaintAir(Canvas& canvas) {
    const Palette& palette = canvas.palette;
    switch (palette.air) {
        case Air::Clear:
            break;
        case Air::Snow:
            for (int i = 0; i < 240; ++i) {
                const Point at = canvas.Spot(0, kHeight);
                // One flake in twelve is large, as if nearer: 20 of the 240.
                const float radius = i % 12 ? canvas.Roll(2, 4.5f) : canvas.Roll(5, 8);
                canvas.Fill(Path().Disc(at, radius), Faded(kWhite, canvas.Roll(0.25f, 0.75f)));
            }
            break;
        case Air::Petals:
        case Air::Leaves:
            for (int i = 0; i < 44; ++i) {
                const Point at = canvas.Spot(450, 2100);
                // Petals and leaves share their shape and spread; leaves are only 1.35 times
                // larger.
                const float size = canvas.Roll(12, 24) * (palette.air == Air::Leaves ? 1.35f : 1);
                const Path leaf = Path().Leaf(at, at + Heading(canvas.Roll(70, 170)) * size, size * 0.5f);
                canvas.Fill(leaf, Faded(Mix(palette.accent, palette.light, canvas.Roll(0, 0.5f)), 0.85f));
            }
            break;
        case Air::Fireflies:
            for (int i = 0; i < 34; ++i) {
                const Point at = canvas.Spot(1450, 2200);
                const float radius = canvas.Roll(2, 4.2f);
                // The glow goes under the bright core.
                canvas.Glow(at, Point(radius * 7), Faded(kLamplight, 0.35f));
                canvas.Fill(Path().Disc(at, radius), Mix(kLamplight, kWhite, 0.5f));
            }
            break;
    }
}

}  // namespace lumi::content
