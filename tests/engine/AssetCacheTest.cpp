#include <fmt/core.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/Audio.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// A run whose game data is a folder of the test's own.
struct AssetCacheTest : EngineTest {
    AssetCacheTest() { lumi::Run::Get<Resources>().gameData = folder.Path(); }

    static std::string Name(int index) { return fmt::format("Textures/p{}", index); }
    void AddPicture(int index) const {
        std::filesystem::create_directories(folder.Path() / "Textures");
        ASSERT_TRUE(Bitmap(4, 4).Save(folder.Path() / (Name(index) + ".png")));
    }
    /// The picture behind the name now, held by nothing but the cache.
    static std::weak_ptr<Picture> Load(int index) { return Sprite::Load(Name(index)).GetPicture(); }

    TempFolder folder;
};

// Sixty pictures are kept. At the limit, the first new name drops the first kept; each later one drops the one that
// came last in its place, and the other 59 stay.
TEST_F(AssetCacheTest, SixtyPicturesAreKeptAndANewOneTakesThePlaceOfTheOneItDrops) {
    std::vector<std::weak_ptr<Picture>> pictures;
    for (int index = 0; index < 62; ++index) AddPicture(index);
    for (int index = 0; index < 60; ++index) pictures.push_back(Load(index));
    EXPECT_TRUE(std::ranges::none_of(pictures, &std::weak_ptr<Picture>::expired));
    EXPECT_EQ(Load(0).lock(), pictures[0].lock());

    pictures.push_back(Load(60));
    EXPECT_TRUE(pictures[0].expired());
    EXPECT_FALSE(pictures[60].expired());
    pictures.push_back(Load(61));
    EXPECT_TRUE(pictures[60].expired());
    for (int index = 1; index < 60; ++index) EXPECT_FALSE(pictures[index].expired()) << index;
    EXPECT_FALSE(pictures[61].expired());
}

// A picture that the cache dropped while a sprite still shows it is found again by its name, not read a second time.
TEST_F(AssetCacheTest, APictureStillShownIsFoundByItsNameOnceDropped) {
    for (int index = 0; index <= 60; ++index) AddPicture(index);
    const Sprite shown = Sprite::Load(Name(0));
    for (int index = 1; index <= 60; ++index) Load(index);
    EXPECT_FALSE(shown.GetPicture()->IsKept());
    EXPECT_EQ(Sprite::Load(Name(0)), shown);
    EXPECT_TRUE(shown.GetPicture()->IsKept());
}

// A sound that is missing is looked for again at the next request.
TEST_F(AssetCacheTest, ASoundThatCouldNotBeLoadedIsTriedAgain) {
    Audio& audio = lumi::Run::Get<Audio>();
    EXPECT_FALSE(audio.Clip("late"));
    std::filesystem::create_directories(folder.Path() / "Sounds");
    std::ofstream(folder.Path() / "Sounds/late.wav") << "RIFF";
    const Ref<AudioClip> clip = audio.Clip("late");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "late");
    EXPECT_EQ(audio.Clip("late"), clip);
}

}  // namespace
}  // namespace lumi
