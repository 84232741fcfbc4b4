/*
 * Plays the season pass through its panel. Each test sets up a season in the player data module,
 * opens the panel by its button on the home screen, and checks the outcome in the panel's nodes,
 * the player's data or both. StartSeason is the usual way in and comes before the panel opens. The
 * test of the sale dialog does without it, because StartSeason marks that dialog as seen.
 */
#include "economy/pass/WordPassPanel.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "play/LiveTest.h"
#include "support/Contrast.h"

namespace lumi {
namespace {

class PassPlay : public LiveTest {
public:
    /// A season under way, whose sale dialog has been seen, at that pass level.
    void StartSeason(int passLevel) {
        StartPlayer();
        Player().UpdatePassTime(true);
        Player().SetWordPassCurrentIsShowPass(true);
        // The need is asked for again at every level and paid exactly, so a season started at
        // level 1 shows 2 as the next level and 0/50 as progress. With level 0 the loop does
        // nothing.
        for (int level = 0; level < passLevel; ++level) Player().SetWordPassExp(Player().GetCurrentNeedExp());
    }

    bool Claimed(std::string_view cell) const { return Find(std::string(cell) + "/Btn/CollectObj").ActiveSelf(); }
};

TEST_F(PassPlay, AFreeRewardPaysOnceHoweverFastItIsTapped) {
    StartSeason(1);
    OpenFromHome("WordPassBtn/Btn", WordPassPanel::kPath);
    EXPECT_EQ(TextOf("SeasonText"), "Season 1");
    EXPECT_EQ(TextOf("NextLevel"), "2");
    EXPECT_EQ(TextOf("ExpProgress"), "0/50");

    const int coins = Player().Money();
    // The button's place is looked up once, so the later taps land there even when the reward
    // window has come up over the cell.
    TapQuickly("Row1/CommonObj/FreeItem/Btn", 4);
    Wait(1);
    ASSERT_TRUE(Shows("PassShowGetReward/Rect"));
    const int gained = Player().Money() - coins;
    // A single payment is at least 40, so two would come to 80 or more and break the upper bound
    // of 75.
    EXPECT_GE(gained, 40);
    EXPECT_LE(gained, 75);
    EXPECT_EQ(TextOf("PassShowGetReward/Rect/RewardContent/Coin/Text"), "+" + std::to_string(gained) + " Coins");

    Tap("PassShowGetReward/Rect/CollectBtn");
    EXPECT_FALSE(Shows("PassShowGetReward/Rect"));
    EXPECT_TRUE(Claimed("Row1/CommonObj/FreeItem"));
    Tap("Row1/CommonObj/FreeItem/Btn");
    EXPECT_EQ(Player().Money() - coins, gained);
    EXPECT_FALSE(Player().CheckWordPassHasReward());
}

TEST_F(PassPlay, ALockedCellPreviewsItsRewardAndOffersThePassOnThePaidTrack) {
    StartSeason(1);
    OpenFromHome("WordPassBtn/Btn", WordPassPanel::kPath);
    Tap("Row1/CommonObj/PurchaseItem/Btn");
    ASSERT_TRUE(Shows("PreviewReward"));
    EXPECT_EQ(TextOf("PreviewReward/Card/TitleText"), "Chance to get:");
    EXPECT_EQ(TextOf("PreviewReward/Card/Hint/Text"), "x1-3");
    EXPECT_TRUE(Shows("PreviewReward/Card/Rocket"));
    EXPECT_TRUE(Shows("PreviewReward/Card/BuyObj"));

    // A second tap on the same cell closes the preview, which clears the way for the next one.
    Tap("Row1/CommonObj/PurchaseItem/Btn");
    EXPECT_FALSE(Shows("PreviewReward"));

    // At pass level 1 the third row is still locked, and its free cell previews without an offer
    // to buy.
    Tap("Row3/CommonObj/FreeItem/Btn");
    EXPECT_EQ(TextOf("PreviewReward/Card/TitleText"), "Contains:");
    EXPECT_EQ(TextOf("PreviewReward/Card/Coin/Text"), "x15-30");
    EXPECT_FALSE(Shows("PreviewReward/Card/BuyObj"));
    EXPECT_FALSE(Shows("PreviewReward/Card/Hint"));

    // Owning the pass opens the reached paid cells at once.
    Player().SetWordPassGetPass();
    Wait(0.5);
    EXPECT_FALSE(Shows("GetPassBtn"));
    EXPECT_TRUE(Shows("Row1/CommonObj/PurchaseItem/Btn/UnlockedMark"));
    Tap("Row1/CommonObj/PurchaseItem/Btn");
    EXPECT_TRUE(Shows("PassShowGetReward/Rect"));
    EXPECT_TRUE(Shows("PassShowGetReward/Rect/RewardContent/Coin"));
    EXPECT_TRUE(Shows("PassShowGetReward/Rect/RewardContent/Hint"));
    // The coins and the hint are certain here, the other two groups are not. With a rocket as
    // well, three groups show and the content shrinks to 0.9; with coins and hint alone it keeps
    // scale 1.
    int shown = 0;
    for (const char* group : {"Coin", "Hint", "Bullseye", "Rocket"}) {
        shown += Shows(std::string("RewardContent/") + group) ? 1 : 0;
    }
    EXPECT_EQ(Find("PassShowGetReward/Rect/RewardContent").LocalScale().x, shown == 3 ? 0.9f : 1) << shown;
    // The first row makes room once its paid reward is claimed.
    Tap("PassShowGetReward/Rect/CollectBtn");
    EXPECT_EQ(Find("Row1").Size().y, 394);
    EXPECT_EQ(Find("Row2").Size().y, 364);
}

TEST_F(PassPlay, TheLastRowPaysAgainForEveryLevelPastIt) {
    StartSeason(33);
    OpenFromHome("WordPassBtn/Btn", WordPassPanel::kPath);
    // The thirty ordinary free rewards are claimed straight from the data, by an index from zero.
    // Levels 31 to 33 stay unclaimed, which is why a reward is still reported afterwards.
    for (int row = 1; row <= 30; ++row) {
        ASSERT_TRUE(Player().ClaimWordPassReward(row - 1, false).size() > 0);
    }
    EXPECT_TRUE(Player().CheckWordPassHasReward());

    ScrollDown();
    // The limit on drags lets the test fail at the tap below, instead of looping forever, if the
    // last row never appears.
    for (int pulls = 0; pulls < 12 && !Shows("Row31/LastOneObj/LastFreeItem/Btn"); ++pulls) ScrollDown();
    for (int claim = 30; claim < 33; ++claim) {
        // The coins are read anew for each of the three claims, so every payment is measured
        // alone.
        const int coins = Player().Money();
        Tap("Row31/LastOneObj/LastFreeItem/Btn");
        EXPECT_GE(Player().Money() - coins, 15) << claim;
        EXPECT_LE(Player().Money() - coins, 30) << claim;
        Tap("PassShowGetReward/Rect/CollectBtn");
    }
    // Until the next level, there is nothing more to claim there.
    EXPECT_FALSE(Player().CheckWordPassHasReward());
    EXPECT_TRUE(Find("Row31/LastOneObj/LastFreeItem/Btn/LockedObj").ActiveSelf());
}

TEST_F(PassPlay, TheSaleOffersItselfOnTheFirstOpeningOfASeason) {
    StartPlayer();
    Player().UpdatePassTime(true);
    OpenFromHome("WordPassBtn/Btn", WordPassPanel::kPath);
    EXPECT_TRUE(IsOpen(WordPassPanel::kSaleDialogPath));
    // The back key takes the sale dialog away first, so that the tap on the close button reaches
    // the panel beneath.
    Script().Back();
    Wait(1);
    Tap("CloseBtn", 1.5);
    EXPECT_FALSE(IsOpen(WordPassPanel::kPath));

    OpenFromHome("WordPassBtn/Btn", WordPassPanel::kPath);
    EXPECT_FALSE(IsOpen(WordPassPanel::kSaleDialogPath));
}

// The close button comes in once the panel has shown, and on a tap slides out before the panel begins to close.
TEST_F(PassPlay, TheCloseButtonComesAfterTheShowAndLeavesBeforeTheClose) {
    for (const auto& [width, height] : kLookSizes) {
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        StartSeason(0);
        // The home screen leaves first.
        Tap("WordPassBtn/Btn", 0);
        // The tap waits for nothing and the panel is polled for instead, since the check below
        // measures the button from the moment the panel opens.
        ASSERT_TRUE(WaitUntil([this] { return IsOpen(WordPassPanel::kPath); }, 2));
        ExpectCloseButtonAroundTheAnimations(*All<WordPassPanel>().at(0), "WordPassPanel/Content/CloseBtn",
                                             WordPassPanel::kPath, width);
        // The game quits while its player's folder is still in scope; the next window size starts
        // with a new one.
        Quit();
    }
}

TEST_F(PassPlay, ASeasonThatEndsWhileOpenGivesWayToTheNext) {
    StartSeason(3);
    // Opening the panel takes about two of these eight seconds, so the season's end falls within
    // the wait of 20 seconds below, with the panel open.
    Run::Get<Clock>().SetUtc(Player().WordPassEndTime().AddSeconds(-8));
    OpenFromHome("WordPassBtn/Btn", WordPassPanel::kPath);
    EXPECT_EQ(TextOf("RemainTime"), "Ends in 0d 0h 0m");
    ASSERT_TRUE(WaitUntil([this] { return TextOf("SeasonText") == "Season 2"; }, 20));
    EXPECT_THAT(TextOf("RemainTime"), testing::StartsWith("Ends in 13d 23h"));
    // The three levels reached before do not carry over: the next level is 1 again and the first
    // row is locked.
    EXPECT_EQ(TextOf("NextLevel"), "1");
    EXPECT_TRUE(Find("Row1/CommonObj/FreeItem/Btn/LockedObj").ActiveSelf());
}

}  // namespace
}  // namespace lumi
