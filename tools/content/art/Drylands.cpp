#include "art/Families.h"
#include "art/Plants.h"
#include "art/Sky.h"

#include <cmath>

namespace lumi::content {
namespace {

/// A dune with a lit side and, beyond its curling crest, a side in shadow.
void PaintDune(Canvas& canvas, Point crest, float height, float nearness) {
    const Palette& palette = canvas.palette;
    const auto at = [&](float x, float y) { return crest + Point(x, y) * height; };
    const auto leeward = [&](Path& path) -> Path& {
        return path.Curve(at(0.35f, -0.02f), at(1.3f, 0.45f))
            .Curve(at(2.6f, 1.05f), at(7, 1.3f))
            .Line({at(7, 0).x, kHeight});
    };
    Path dune;
    dune.Move({at(-7, 0).x, kHeight})
        .Line(at(-7, 1.2f))
        .Curve(at(-2.8f, 1), at(-1.3f, 0.35f))
        .Curve(at(-0.45f, 0), crest);
    const Colour sand = Mix(palette.Land(nearness * 0.85f), palette.horizon, 0.42f - 0.34f * nearness);
    canvas.Fill(leeward(dune), {{crest.y, sand}, {crest.y + height * 1.6f, palette.Land(nearness)}});

    Path shadow;
    shadow.Move(at(2.4f, 2.4f)).Curve(at(-1.1f, 1.3f), at(0.15f, 0.62f)).Curve(at(0.75f, 0.28f), crest);
    const Colour shade = palette.Land(nearness + 0.28f);
    canvas.Fill(leeward(shadow), {{crest.y, Faded(shade, 0.85f)}, {crest.y + height * 2.3f, Faded(shade, 0.3f)}});

    Path ripples;
    for (int i = 0; i < 9; ++i) {
        const Point from = at(-0.75f - 0.11f * i + canvas.Roll(-0.2f, 0.2f), 0.42f + 0.1f * i);
        ripples.Stem(from + Point(-0.7f, 0.2f) * height, from + Point(-0.3f, 0) * height,
                     from + Point(0.35f, -0.03f) * height, height * 0.014f);
    }
    canvas.Fill(ripples, Faded(palette.light, 0.13f));
}

}  // namespace

void PaintDunes(Canvas& canvas) {
    PaintOpenSky(canvas, 1380, {canvas.Roll(250, 420), canvas.Roll(1020, 1160)}, 125);
    PaintRidge(canvas, Rolling(canvas, 1370, 22), 0);
    PaintDune(canvas, {canvas.Roll(720, 880), 1260}, 140, 0.08f);
    PaintDune(canvas, {canvas.Roll(120, 260), 1350}, 160, 0.2f);
    const Ridge track = Rolling(canvas, 1550, 16, -70);
    PaintHill(canvas, track, Mix(canvas.palette.Land(0.25f), canvas.palette.horizon, 0.3f), canvas.palette.Land(0.45f));
    for (int i = 0; i < 3; ++i) canvas.Landmark("camel", track.At(560 + 140.f * i, 10), 0.85f, 0.85f);
    PaintDune(canvas, {canvas.Roll(200, 340), 1600}, 230, 0.48f);
    PaintDune(canvas, {canvas.Roll(780, 900), 1800}, 270, 0.68f);
    PaintDune(canvas, {canvas.Roll(150, 300), 2030}, 300, 0.92f);
}

void PaintCanyon(Canvas& canvas) {
    const Palette& palette = canvas.palette;
    PaintOpenSky(canvas, 1400, {canvas.Roll(480, 600), canvas.Roll(1040, 1180)}, 95);
    for (float x = 60; x < kWidth; x += canvas.Roll(230, 330)) {
        const Point top{x, canvas.Roll(1260, 1330)};
        PaintMesa(canvas, top, 1450, canvas.Roll(30, 90), 0.02f);
    }
    PaintRidge(canvas, Rolling(canvas, 1445, 6), 0.18f);
    PaintMesa(canvas, {700, 1190}, 1500, 22, 0.28f);
    PaintMesa(canvas, {canvas.Roll(860, 930), canvas.Roll(1060, 1140)}, 1520, 105, 0.3f);
    PaintMesa(canvas, {canvas.Roll(90, 170), canvas.Roll(920, 1020)}, 1580, 135, 0.42f);
    PaintHill(canvas, Rolling(canvas, 1550, 8), palette.Land(0.36f), palette.Land(0.62f));
    canvas.Fill(Winding({580, 1552}, 420, 0),
                {{1550, palette.light}, {1700, Mix(palette.horizon, palette.sky, 0.5f)}, {2050, palette.zenith}});
    for (const Point cactus : {Point(270, 1680), Point(820, 1640), Point(900, 1760)}) {
        canvas.Landmark("cactus", cactus, (cactus.y - 1500) / 420, 0.72f);
        PaintBoulder(canvas, cactus + Point(45, 6), 26, 0.62f);
    }
    const Ridge ledge = Craggy(canvas, 2040, 40, 200);
    canvas.Landmark("cactus", ledge.At(130, 30), 1.9f, 0.9f);
    PaintRidge(canvas, ledge, 0.88f);
    PaintBoulder(canvas, {980, 2190}, 230, 0.95f);
    PaintGrass(canvas, Craggy(canvas, 2210, 30), 60, 1);
}

void PaintSavanna(Canvas& canvas) {
    PaintOpenSky(canvas, 1450, {canvas.Roll(400, 520), 1210}, 200);
    PaintMountain(canvas, {900, 1250}, 1460, 520, 0.08f, 0.25f);
    const Ridge plain = Rolling(canvas, 1440, 12);
    PaintRidge(canvas, plain, 0.2f);
    for (int i = 0; i < 5; ++i) PaintAcacia(canvas, plain.At(60 + 230.f * i + canvas.Roll(-60, 60), 12), 58, 0.34f);
    const Ridge herd = Rolling(canvas, 1550, 14);
    PaintGrass(canvas, herd, 16, 0.38f);
    const std::string_view animal = canvas.random.Chance(0.5) ? "giraffe" : "elephant";
    canvas.Landmark(animal, herd.At(230, 22), 1.25f, 0.78f);
    canvas.Landmark(animal, herd.At(430, 22), 0.78f, 0.78f);
    const Ridge rise = Rolling(canvas, 1700, 22, -70);
    PaintMist(canvas, 1680, 0.2f);
    PaintGrass(canvas, rise, 40, 0.56f);
    PaintAcacia(canvas, rise.At(850, 30), canvas.Roll(560, 640), 0.92f);
    PaintGrass(canvas, Rolling(canvas, 1900, 30, 80), 85, 0.76f);
    PaintGrass(canvas, Rolling(canvas, 2160, 30), 190, 1);
}

}  // namespace lumi::content
