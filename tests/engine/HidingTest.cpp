#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/Hiding.h"

namespace lumi {
namespace {

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

// What is left of a quad drawn as item 1: the parts never overlap, lie in the quad and leave out exactly what the
// items after it hide, rounded in to whole pixels.
TEST(Hiding, AQuadIsLeftWhereNoLaterItemHidesIt) {
    struct Hider {
        std::size_t item;
        Rect rect;
    };
    struct Case {
        const char* what;
        std::vector<Hider> hiders;
        float seen;
        std::size_t parts;
    };
    const Rect quad{{0, 0}, {400, 300}};
    const Case cases[] = {
        {"nothing over it", {}, 120000, 1},
        {"an item after it over all of it", {{2, {{-10, -10}, {410, 310}}}}, 0, 0},
        {"an item before it, or itself", {{0, {{-10, -10}, {410, 310}}}, {1, {{-10, -10}, {410, 310}}}}, 120000, 1},
        {"a band across it", {{2, {{-10, 100}, {410, 200}}}}, 80000, 2},
        {"a card inside it", {{3, {{100, 100}, {200, 200}}}}, 110000, 4},
        {"a card too small to count", {{3, {{100, 100}, {160, 160}}}}, 120000, 1},
        {"a card not on whole pixels", {{2, {{99.5f, 99.5f}, {200.5f, 200.5f}}}}, 110000, 4},
        {"a row of three cards",
         {{2, {{20, 20}, {120, 120}}}, {2, {{150, 20}, {250, 120}}}, {2, {{280, 20}, {380, 120}}}},
         90000,
         6},
    };
    for (const Case& test : cases) {
        Hiding hiding;
        for (const Hider& hider : test.hiders) hiding.Add(hider.item, hider.rect);
        std::vector<Rect> parts;
        hiding.Unhidden(1, quad, parts);
        EXPECT_EQ(parts.size(), test.parts) << test.what;
        float seen = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            seen += Area(parts[i]);
            EXPECT_EQ(parts[i].Intersect(quad), parts[i]) << test.what;
            for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(parts[i].Intersect(parts[j]).Empty()) << test.what;
        }
        EXPECT_FLOAT_EQ(seen, test.seen) << test.what;
    }
}

// A grid of cards over a quad would break it into more parts than it is worth: some cards are passed over, and what
// is left is still whole and in few parts.
TEST(Hiding, AQuadBreaksIntoFewPartsWhateverHidesIt) {
    Hiding hiding;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vector2 corner(10 + 100 * column, 10 + 100 * row);
            hiding.Add(2, {corner, corner + 64.0f});
        }
    }
    std::vector<Rect> parts;
    hiding.Unhidden(1, {{0, 0}, {400, 300}}, parts);
    EXPECT_LE(parts.size(), 16);
    float seen = 0;
    for (const Rect& part : parts) seen += Area(part);
    EXPECT_GT(seen, 120000 - 12 * 64 * 64);
    EXPECT_LT(seen, 120000);
}

}  // namespace
}  // namespace lumi
