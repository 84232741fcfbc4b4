#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/draw/TextureStore.h"
#include "engine/platform/Random.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

/// A store on SDL's software renderer, which needs neither a window nor a graphics driver.
struct TextureStoreTest : EngineTest {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    TextureStore store{renderer.get()};

    Vector2 Texels() const {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(store.Atlas(), nullptr, nullptr, &width, &height);
        return {width, height};
    }

    static std::shared_ptr<Picture> Landscape(std::string_view name) {
        return std::make_shared<Picture>(Resources::GameFile(fmt::format("Textures/bg/bg_{}.jpg", name)));
    }

    /// The texels a region's pixels and its margin of one take.
    Rect Taken(const Rect& uv) const {
        return {glm::round(glm::min(uv.min, uv.max) * Texels()) - 1.0f,
                glm::round(glm::max(uv.min, uv.max) * Texels()) + 1.0f};
    }
};

// Glyphs, icons and pictures up to the largest packed, until the atlas is full: each region and its margin lie inside
// it and share no texel with another's, and they fill most of it before it is emptied. The one that did not fit then
// goes into the emptied atlas.
TEST_F(TextureStoreTest, RegionsNeverShareATexelAndFillMostOfTheAtlasBeforeItIsEmptied) {
    const Vector2 texels = Texels();
    const Rect atlas{{0, 0}, texels};
    const auto inside = [&](const Rect& region) { return atlas.Intersect(region) == region; };
    const auto white = [&] { return Rect::Around(store.White().min * texels, {3, 3}); };
    std::vector<Rect> taken{white()};
    // The store does not keep them alive.
    std::vector<std::shared_ptr<Picture>> pictures;
    Random random(3);
    const int generation = store.Generation();
    float area = 0;
    Rect region;
    for (;;) {
        const float kind = random.Unit();
        const int width = kind < 0.8f    ? random.Range(8, 61)
                          : kind < 0.95f ? random.Range(60, 201)
                                         : random.Range(200, 513);
        const int height = kind < 0.8f ? random.Range(16, 73) : width;
        pictures.push_back(std::make_shared<Picture>(Bitmap(width, height)));
        region = Taken(store.PictureAt(pictures.back(), Vector2(width, height)).uv);
        ASSERT_EQ(region.Size(), Vector2(width + 2, height + 2));
        ASSERT_TRUE(inside(region)) << region.min.x << ", " << region.min.y;
        if (store.Generation() != generation) break;
        for (const Rect& other : taken) {
            ASSERT_TRUE(region.Intersect(other).Empty()) << region.min.x << ", " << region.min.y;
        }
        taken.push_back(region);
        area += region.Width() * region.Height();
    }
    EXPECT_GT(area, 0.6f * texels.x * texels.y) << taken.size() << " regions";
    EXPECT_TRUE(region.Intersect(white()).Empty());
}

// Making a texture costs the software renderer more than filling one, so a landscape fills the texture of the last
// one that no sprite shows any more. A picture that is no photograph gets a texture of its own.
TEST_F(TextureStoreTest, ALandscapeFillsTheTextureOfTheLastOneFreed) {
    const Vector2 size(1080, 2340);
    auto gone = Landscape("Palms");
    SDL_Texture* const texture = store.PictureAt(gone, size).texture;
    gone.reset();
    store.DropUnused();
    const auto drawn = std::make_shared<Picture>(Bitmap(1080, 2340));
    EXPECT_NE(store.PictureAt(drawn, size).texture, texture);
    const auto next = Landscape("Meadow");
    EXPECT_EQ(store.PictureAt(next, size).texture, texture);
}

// A frame that is held anyway takes a landscape's rows as they are decoded until its time is up, and at most 4 MB of
// them: three such frames fill a landscape.
TEST_F(TextureStoreTest, AHeldFrameTakesALandscapesRowsAsTheyAreDecodedUntilItsTimeIsUp) {
    const auto landscape = Landscape("Palms");
    const auto later = [] { return PhotoBands::Clock::now() + std::chrono::seconds(10); };
    EXPECT_FALSE(store.Prepare(landscape, false, later()));
    EXPECT_FALSE(store.Prepare(landscape, false, later()));
    EXPECT_TRUE(store.Prepare(landscape, false, later()));
}

}  // namespace
}  // namespace lumi
