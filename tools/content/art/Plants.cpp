/*
 * Draws trees, palms, grass, flowers, reeds and ferns onto a Canvas. A painter gathers shapes in a
 * Path and fills them together, and later fills lie over earlier ones, so the order of the Fill
 * calls decides what hides what. Sizes are largely shares of the given height, length or radius,
 * and Canvas::Roll varies them from plant to plant. Larger plants are built from smaller painters:
 * trees from PaintFoliage, palms and ferns from PaintFrond, boughs and meadows from PaintFlower.
 */
#include "art/Plants.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace lumi::content {
namespace {

void PaintFlower(Canvas& canvas, Point centre, float radius, Colour colour) {
    constexpr int kPetals = 5;
    // Petals stand 72 degrees apart, so a turn of 0 to 72 covers every distinct pose.
    const float turn = canvas.Roll(0, 72);
    Path petals;
    // Petal centres lie 0.58 of the radius out and reach 0.45 further, so the flower ends at 1.03
    // radii. The hole left between the petals is about 0.18 wide from the centre, which the middle
    // disc of 0.24 covers.
    for (int i = 0; i < kPetals; ++i)
        petals.Disc(centre + Heading(turn + i * 360.f / kPetals) * radius * 0.58f, radius * 0.45f);
    canvas.Fill(petals, colour);
    canvas.Fill(Path().Disc(centre, radius * 0.24f), Mix(kLamplight, colour, 0.2f));
}

// Adds one limb to `wood` and three spots to `buds`, then calls itself twice from the tip. It
// fills nothing, so the caller can lay down all the wood before any flower.
void GrowBough(Canvas& canvas, Point root, float degrees, float length, Path& wood, Outline& buds) {
    const Point tip = root + Heading(degrees) * length;
    const Point bend = root + Heading(degrees + canvas.Roll(-22, 22)) * length / 2.f;
    // The disc rounds the joint where the next limbs start: its radius, 0.035, is half the stem's
    // end width of 0.07.
    wood.Stem(root, bend, tip, length * 0.11f, length * 0.07f).Disc(tip, length * 0.035f);
    for (int i = 0; i < 3; ++i) {
        const Point on = Along(root, bend, tip, canvas.Roll(0.3f, 1));
        buds.push_back(on + Heading(canvas.Roll(0, 360)) * 20.f);
    }
    // A child is at most 0.75 of its parent, so this test ends the recursion. A bough of 100 forks
    // into limbs of 55 to 75, and of those only the ones that reach 70 fork again.
    if (length < 70) return;
    for (const float side : {-1.f, 1.f}) {
        const float turn = side * canvas.Roll(12, 38);
        GrowBough(canvas, tip, degrees + turn, length * canvas.Roll(0.55f, 0.75f), wood, buds);
    }
}

}  // namespace

void PaintPine(Canvas& canvas, Point foot, float height, Colour colour, bool snowy) {
    // A plain pine of 220 gets 10 tiers of 19.8 each, which puts the lowest hem 22 above the foot,
    // where the trunk shows.
    const int tiers = std::clamp(static_cast<int>(height / 22), 4, snowy ? 6 : 12);
    const float step = height * 0.9f / tiers;
    const float spread = height * canvas.Roll(0.19f, 0.24f) * (snowy ? 1.25f : 1);
    Path tree;
    Path snow;
    tree.Box(foot - Point(height * 0.018f, height * 0.3f), foot + Point(height * 0.018f, height * 0.05f));
    for (int tier = 1; tier <= tiers; ++tier) {
        const Point hem{foot.x, foot.y - height + step * tier};
        // The first two tiers both start at the tree's very top, one and two steps above their
        // hems. From the third on, a tier starts 2.2 steps above its hem and so overlaps the tier
        // before it.
        const Point top = hem - Point(0, step * std::min(static_cast<float>(tier), 2.2f));
        const float reach = spread * (tier + 0.4f) / tiers;
        const Point right = hem + Point{reach * canvas.Roll(0.85f, 1.1f), step * canvas.Roll(-0.15f, 0.15f)};
        const Point left = hem + Point{-reach * canvas.Roll(0.85f, 1.1f), step * canvas.Roll(-0.15f, 0.15f)};
        const Point sag{reach * 0.35f, -step * 0.6f};
        // Runs from the top to the right tip, under the hem to the left tip and up again.
        // Multiplying `sag` by (-1, 1) mirrors it for the left side.
        tree.Move(top)
            .Curve(hem + sag, right)
            .Curve(hem + Point(0, step * 0.25f), left)
            .Curve(hem + sag * Point(-1, 1), top);
        const Point notch = hem - Point(0, step * 0.85f);
        snow.Leaf(notch, left - Point(0, step * 0.06f), step * 0.3f)
            .Leaf(notch, glm::mix(notch, right, 0.75f), step * 0.22f);
    }
    canvas.Fill(tree, colour);
    if (snowy) canvas.Fill(snow, Mix(canvas.palette.Snow(), colour, 0.18f));
}

void PaintPineRidge(Canvas& canvas, const Ridge& ridge, float height, float nearness) {
    const float phase = canvas.Roll(0, 6);
    // Starts and ends outside the canvas so that no gap shows at the sides. The stride is a share
    // of `height`, which must be above zero for the loop to end.
    for (float x = -20; x < kWidth + 30; x += height * canvas.Roll(0.13f, 0.3f)) {
        const float stand = canvas.Roll(0.65f, 1.1f) + 0.2f * std::sin(x / 110 + phase);
        // The foot is sunk by 0.2 of `height` and hidden by the ridge painted after the loop.
        // `stand` runs from 0.45 to 1.3, so even the shortest tree shows 0.25 of `height`.
        PaintPine(canvas, ridge.At(x, height * 0.2f), height * stand, canvas.palette.Land(nearness));
    }
    PaintRidge(canvas, ridge, nearness);
}

void PaintFoliage(Canvas& canvas, Point centre, Point radii, Colour colour) {
    const int clumps = radii.x > 60 ? 46 : 16;
    const float clump = std::min(radii.x, radii.y) * (radii.x > 60 ? 0.24f : 0.36f);
    // One coat of leaves: an oval fills the middle and a ring of discs breaks up its edge. The
    // discs shrink with the square root of `scale`, so at 0.42 they still keep about 0.65 of their
    // size.
    const auto layer = [&](Point middle, float scale, Colour tone) {
        Path leaves;
        leaves.Oval(middle, radii * scale * 0.78f);
        for (int i = 0; i < clumps; ++i) {
            const Point at = middle + Heading(i * 360.f / clumps) * radii * scale * canvas.Roll(0.6f, 0.9f);
            leaves.Disc(at, clump * canvas.Roll(0.6f, 1.1f) * std::sqrt(scale));
        }
        canvas.Fill(leaves, tone);
    };
    // Dark, plain and lit coats go on in that order, each smaller and further to the upper left,
    // which leaves the dark one showing at the lower right.
    layer(centre, 1, Mix(colour, Deepened(colour), 0.45f));
    layer(centre - radii * Point(0.1f, 0.17f), 0.76f, colour);
    layer(centre - radii * Point(0.22f, 0.36f), 0.42f, Mix(colour, canvas.palette.light, 0.13f));
}

Colour LeafColour(const Palette& palette, float nearness) {
    const bool coloured = palette.air == Air::Petals || palette.air == Air::Leaves;
    if (!coloured) return palette.Land(nearness + 0.1f);
    // Blossom and autumn leaves run from a hazy accent at nearness 0 to a deepened one at 1.
    const Colour hazy = Mix(palette.accent, palette.horizon, 0.3f);
    return Mix(hazy, Deepened(Mix(palette.accent, palette.zenith, 0.12f)), nearness);
}

void PaintTree(Canvas& canvas, Point foot, float height, float nearness) {
    // Measures in tree heights from the foot, with y pointing up.
    const auto at = [&](float x, float y) { return foot + Point(x, -y) * height; };
    Path wood;
    wood.Stem(at(0, -0.03f), at(0.03f, 0.3f), at(0, 0.6f), height * 0.075f, height * 0.03f);
    for (const float side : {-1.f, 1.f})
        wood.Stem(at(0.01f, 0.18f), at(side * 0.05f, 0.35f), at(side * 0.22f, 0.5f), height * 0.04f, height * 0.015f);
    canvas.Fill(Path().Oval(at(0.08f, -0.025f), Point(0.34f, 0.035f) * height), Faded(canvas.palette.near, 0.16f));
    canvas.Fill(wood, canvas.palette.Land(nearness + 0.35f));
    // Rolled once and shared, so the three masses of leaves match.
    const Colour leaves = Mix(LeafColour(canvas.palette, nearness), canvas.palette.horizon, canvas.Roll(0, 0.14f));
    PaintFoliage(canvas, at(0, 0.76f), Point(0.3f, 0.25f) * height, leaves);
    for (const float side : {1.f, -1.f})
        PaintFoliage(canvas, at(side * 0.2f, canvas.Roll(0.5f, 0.6f)), Point(0.25f, 0.19f) * height, leaves);
}

// The rib arches because its bend is lifted by 0.14 of the length and its tip dropped by 0.26.
// `length` must be above zero, since the rib's direction is normalised below.
void PaintFrond(Canvas& canvas, Point root, float degrees, float length, Colour colour) {
    const Point bend = root + Heading(degrees) * length * 0.62f - Point(0, length * 0.14f);
    const Point tip = root + Heading(degrees) * length + Point(0, length * 0.26f);
    Path frond;
    frond.Stem(root, bend, tip, length * 0.025f);
    for (float t = 0.1f; t < 1; t += 0.045f) {
        const Point on = Along(root, bend, tip, t);
        const Point ahead = glm::normalize(Along(root, bend, tip, t + 0.02f) - on);
        // Leaflets are longest near the middle of the rib: the bracket is about 0.48 at t = 0.1
        // and peaks at 1.05 near t = 0.54.
        const float size = length * 0.2f * (0.25f + std::sin(t * 2.9f) * 0.8f);
        for (const float side : {-1.f, 1.f}) {
            frond.Leaf(on, on + (Point(ahead.y, -ahead.x) * side * 0.75f + ahead * 0.6f + Point(0, 0.25f)) * size,
                       length * 0.026f);
        }
    }
    canvas.Fill(frond, colour);
}

void PaintPalm(Canvas& canvas, Point foot, Point crown, float nearness) {
    const float height = foot.y - crown.y;
    const Colour colour = canvas.palette.Land(nearness);
    // At 0.6 of the height the bend has moved only 0.05 of the way towards the crown, so the trunk
    // rises straight and leans late.
    const Point bend{glm::mix(foot.x, crown.x, 0.05f), foot.y - height * 0.6f};
    canvas.Fill(Path().Stem(foot, bend, crown, height * 0.055f, height * 0.024f), colour);
    // Gives nine fronds, from -125 to 123 degrees, so the outermost ones hang below the level of
    // the crown.
    for (float degrees = -125; degrees < 130; degrees += 31) {
        const float turn = canvas.Roll(-8, 8);
        const float length = std::min(height * 0.42f, 330.f) * canvas.Roll(0.85f, 1.1f);
        PaintFrond(canvas, crown, degrees + turn, length, canvas.palette.Land(nearness - canvas.Roll(0, 0.12f)));
    }
    const float nut = height * 0.016f;
    canvas.Fill(Path().Disc(crown + Point(-nut, nut), nut).Disc(crown + Point(nut, nut * 1.4f), nut), colour);
}

void PaintAcacia(Canvas& canvas, Point foot, float height, float nearness) {
    const auto at = [&](float x, float y) { return foot + Point(x, -y) * height; };
    Path tree;
    tree.Stem(at(0, -0.05f), at(0.04f, 0.15f), at(0, 0.36f), height * 0.085f, height * 0.055f);
    for (const Point crown : {Point(-0.48f, 0.76f), Point(-0.14f, 0.94f), Point(0.22f, 0.9f), Point(0.52f, 0.72f)}) {
        const Point bend = at(crown.x * 0.75f, 0.55f);
        // Limbs start at 0.3, inside the trunk that ends at 0.36, so no joint shows.
        tree.Stem(at(0, 0.3f), bend, at(crown.x, crown.y), height * 0.04f, height * 0.012f);
        const Point fork = Along(at(0, 0.3f), bend, at(crown.x, crown.y), 0.6f);
        tree.Stem(fork, at(crown.x * 0.6f, crown.y - 0.1f), at(crown.x * 0.65f, crown.y), height * 0.016f,
                  height * 0.006f);
        for (int i = 0; i < 34; ++i) {
            const float across = canvas.Roll(-1, 1);
            // Domes the crown over a flat underside: an oval may rise by 0.075 in the middle, by
            // 0.056 halfway out and not at all at the ends.
            const float rise = canvas.Roll(0, 0.075f) * (1 - across * across);
            tree.Oval(at(crown.x + across * 0.23f, crown.y + rise), Point(0.06f, 0.02f) * height);
        }
    }
    canvas.Fill(tree, canvas.palette.Land(nearness));
}

void PaintBough(Canvas& canvas, Point root, float degrees, float length) {
    Path wood;
    Outline buds;
    GrowBough(canvas, root, degrees, length, wood, buds);
    canvas.Fill(wood, canvas.palette.near);
    for (const Point bud : buds) {
        const Colour colour = Mix(canvas.palette.accent, canvas.palette.Snow(), canvas.Roll(0, 0.65f));
        PaintFlower(canvas, bud, canvas.Roll(11, 23), colour);
    }
}

void PaintGrass(Canvas& canvas, const Ridge& ridge, float height, float nearness) {
    Path blades;
    for (float x = -20; x < kWidth + 20; x += height * canvas.Roll(0.03f, 0.14f)) {
        const Point foot = ridge.At(x, 8);
        const Point reach = Point{canvas.Roll(-0.3f, 0.45f), -canvas.Roll(0.4f, 1)} * height;
        blades.Stem(foot, foot + reach * Point(0.1f, 0.6f), foot + reach, height * 0.085f);
    }
    // The ground follows in the same colour, so the blades, rooted 8 below the ridge line, seem to
    // grow out of it.
    canvas.Fill(blades, canvas.palette.Land(nearness));
    canvas.Fill(ridge.Ground(), canvas.palette.Land(nearness));
}

void PaintFlowers(Canvas& canvas, const Ridge& ridge, int count, float size) {
    const Palette& palette = canvas.palette;
    for (int i = 0; i < count; ++i) {
        const float x = canvas.Roll(0, kWidth);
        const Point head = ridge.At(x, canvas.Roll(-3, 9) * size);
        canvas.Fill(
            Path().Stem(head + Point(0.5f, 5) * size, head + Point(0.6f, 2) * size, head, size * 0.25f, size * 0.15f),
            palette.Land(0.72f));
        // Flowers 0, 3, 6 and so on start from the snow colour, the others from the accent.
        const Colour colour = Mix(i % 3 ? palette.accent : palette.Snow(), palette.light, canvas.Roll(0, 0.3f));
        PaintFlower(canvas, head, size * canvas.Roll(0.6f, 1.1f), colour);
    }
}

void PaintReeds(Canvas& canvas, Point foot, float height) {
    Path reeds;
    for (int i = 0; i < 26; ++i) {
        const Point root = foot + Point(canvas.Roll(-110, 110), 0);
        const Point tip = root + Point{canvas.Roll(-0.25f, 0.25f), -canvas.Roll(0.45f, 1)} * height;
        // Keeping the root's x makes a reed rise upright before it leans.
        const Point bend{root.x, glm::mix(root.y, tip.y, 0.6f)};
        const bool cattail = i % 4 == 0;
        // Cattails, every fourth reed, keep a blunt tip to carry the head; the others taper to a
        // point.
        reeds.Stem(root, bend, tip, cattail ? 7 : 17, cattail ? 3 : 0);
        if (cattail) reeds.Leaf(Along(root, bend, tip, 0.72f), Along(root, bend, tip, 0.96f), 19);
    }
    canvas.Fill(reeds, canvas.palette.near);
}

void PaintFerns(Canvas& canvas) {
    for (const float nearness : {0.8f, 1.f}) {
        for (const float side : {1.f, -1.f}) {
            // Side 1 roots 10 beyond the left edge and side -1 as far beyond the right one. `side
            // * degrees` then turns the fronds inwards.
            const Point root{kWidth / 2 - side * (kWidth / 2 + 10), 1960 + nearness * 210};
            for (float degrees = 8; degrees < 90; degrees += canvas.Roll(20, 30)) {
                PaintFrond(canvas, root, side * degrees, canvas.Roll(330, 470), canvas.palette.Land(nearness));
            }
        }
    }
}

}  // namespace lumi::content
