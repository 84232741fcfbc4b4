#include <cstring>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/draw/PhotoBands.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

struct PhotoBandsTest : EngineTest {
    static std::filesystem::path Landscape() { return Resources::GameFile("Textures/bg/bg_Palms.jpg"); }
};

// However little may wait to be taken, the bands come in order, cover every row and hold what the whole picture
// holds, decoded alike.
TEST_F(PhotoBandsTest, TheBandsMakeUpTheWholePicture) {
    const Bitmap whole = Bitmap::Load(Landscape());
    ASSERT_FALSE(whole.Empty());
    for (const std::size_t held : {std::size_t{1}, std::size_t{4} << 20}) {
        PhotoBands bands(Landscape(), held);
        int rows = 0;
        while (const std::optional<PhotoBands::Band> band = bands.Next(PhotoBands::kUntilItComes)) {
            ASSERT_EQ(band->top, rows);
            ASSERT_EQ(band->pixels.size(), 4 * static_cast<std::size_t>(whole.width) * band->rows);
            ASSERT_EQ(std::memcmp(band->pixels.data(), whole.At(0, rows), band->pixels.size()), 0) << rows;
            rows += band->rows;
        }
        EXPECT_EQ(rows, whole.height);
        EXPECT_FALSE(bands.Failed());
    }
}

// What is no JPEG, or is not there, gives no band and says so; a reading left unfinished stops with its owner.
TEST_F(PhotoBandsTest, AnUnreadableFileGivesNothingAndAnUnfinishedOneStops) {
    TempFolder folder;
    std::ofstream(folder.Path() / "picture.jpg") << "not a picture";
    ASSERT_TRUE(Bitmap(8, 8).Save(folder.Path() / "drawn.png"));
    for (const std::filesystem::path& file :
         {folder.Path() / "picture.jpg", folder.Path() / "drawn.png", folder.Path() / "missing.jpg"}) {
        PhotoBands bands(file, 1);
        EXPECT_FALSE(bands.Next(PhotoBands::kUntilItComes)) << file;
        EXPECT_TRUE(bands.Failed()) << file;
    }
    // Its decoder waits for the first band to be taken, and is told to stop.
    PhotoBands unfinished(Landscape(), 1);
}

// For its colours alone a photograph is read at an eighth of its size, the pixels it is made of on average.
TEST_F(PhotoBandsTest, AShrunkPhotographIsAnEighthEachWayWithTheColoursOfTheWhole) {
    const Bitmap whole = Bitmap::Load(Landscape());
    const Bitmap shrunk = ReadShrunkPhotograph(Landscape());
    ASSERT_EQ(shrunk.width, (whole.width + 7) / 8);
    ASSERT_EQ(shrunk.height, (whole.height + 7) / 8);
    const Bitmap averaged = whole.Shrunk(shrunk.width, shrunk.height);
    for (const Vector2 share : {Vector2(0.25f, 0.25f), Vector2(0.5f, 0.5f), Vector2(0.75f, 0.9f)}) {
        const Color expected = averaged.Sample(share);
        const Color read = shrunk.Sample(share);
        EXPECT_NEAR(read.r, expected.r, 0.1f) << share.x << ", " << share.y;
        EXPECT_NEAR(read.g, expected.g, 0.1f) << share.x << ", " << share.y;
        EXPECT_NEAR(read.b, expected.b, 0.1f) << share.x << ", " << share.y;
    }
    EXPECT_TRUE(ReadShrunkPhotograph(Resources::GameFile("Textures/icons/star.png")).Empty());
}

}  // namespace
}  // namespace lumi
