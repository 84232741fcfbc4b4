#include "data/player/PlayerDataModule.h"
#include "support/CrosswordTest.h"

namespace lumi {
namespace {

/// What a video pays by either way under the economy before its revamp.
constexpr int kVideoCoins = 30;

/// A way to a video that pays coins: the free-coins dialog that leaving the shop offers, or the board's video button.
struct VideoWay {
    const char* name;
    void (*open)(CrosswordTest& test);
};

void PrintTo(const VideoWay& way, std::ostream* out) {
    *out << way.name;
}

class VideoRewardTest : public CrosswordTest, public testing::WithParamInterface<VideoWay> {
public:
    // The board shows its video button only under the economy before its revamp.
    VideoRewardTest() { options.settings.remoteConfig = {{"lmv_config_revamp_the_economy", "false"}}; }

    void Open(VideoWay way) { way.open(*this); }
};

const VideoWay kWays[] = {
    {"FreeCoins",
     [](CrosswordTest& test) {
         test.Tap("ShopBtn/ShoppingButton", 1);
         test.Tap("BackButton", 2);
         test.Tap("WatchButton");
     }},
    {"Board",
     [](CrosswordTest& test) {
         test.Tap("LevelBtn", 3);
         for (int tries = 0; tries < 5 && !OpenDialogs().empty(); ++tries) {
             test.Script().Back();
             test.Wait(1);
         }
         test.Tap("WatchADBtn");
     }},
};

// The coins are stored in the frame that the video ends, before they fly: a game killed as the video closes keeps them.
TEST_P(VideoRewardTest, CoinsThatAVideoPaidAreKeptByAGameKilledBeforeTheyFly) {
    StartAtLevel(30);
    const int start = PlayerDataModule::Instance().Money();
    PlayUntilKilled([this] {
        StartAtLevel(30);
        Open(GetParam());
        KillAsTheVideoEnds();
    });
    StartAtLevel(30);
    EXPECT_EQ(PlayerDataModule::Instance().Money(), start + kVideoCoins);
}

INSTANTIATE_TEST_SUITE_P(Ways, VideoRewardTest, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<VideoWay>& info) { return info.param.name; });

}  // namespace
}  // namespace lumi
