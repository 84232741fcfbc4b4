/*
 * Plays the level complete panel over a small board and checks what the player is credited and
 * when. Show adds the points at once; the lights, the scenery gift and the next button follow in
 * timed steps, so the waits are part of what is tested. Other cases replay a level, resize the
 * window, leave early or kill the game, and compare the player's totals before and after.
 */
#include "crossword/complete/GameCompletePanel.h"
#include "crossword/complete/LevelRewards.h"
#include "crossword/widgets/Iridel.h"
#include "crossword/widgets/MoneyButton.h"
#include "data/levels/DataModule.h"
#include "economy/pass/WordPassButton.h"
#include "engine/ui/Text.h"
#include "frame/effects/LineSpaceEffect.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "support/PlayWidgetTest.h"

namespace lumi {
namespace {

/// The panel over the parts of a board that it moves, with one light for each of six answers.
class LevelCompleteTest : public PlayWidgetTest {
public:
    void SetUp() override {
        PlayWidgetTest::SetUp();
        Instantiate([this](Node& root) {
            root.Add<Canvas>(SortLayer::UI, 10);
            const auto money = MakeMoneyButton(root, "Money").At(kTopRight, 380, -78);
            // Back starts beyond the left edge and the dictionary button at scale 0, so both begin
            // out of sight.
            const auto back = skin::RoundButton(root, "Back", "star").At(kTopLeft, -200, -78);
            const auto dictionary = skin::RoundButton(root, "Dictionary", "📖").At(kBottomLeft, 100, 500).Scaled(0);
            for (int i = 0; i < 6; ++i) {
                Node& light = Instantiate(BuildLineSpaceEffect, root);
                light.SetAnchoredPosition({-300.0f + 120 * i, 200.0f + 60 * (i % 3)});
                lights.emplace_back(light.Get<LineSpaceEffect>());
            }
            // Made last, because it takes the three buttons built above.
            panel = MakeGameCompletePanel(root, "Complete", back, dictionary, money);
        });
        Wait(0.1);
    }

    void Complete(std::string_view sceneryId, int place, bool replay, int bonusWords = 0) {
        const GameScenery& scenery = *DataModule::Instance().GetSceneryUseSceneryID(sceneryId);
        // A negative place counts from the end: -1 is the last level, the one that brings the
        // scenery gift.
        const GameLevel& level = place < 0 ? scenery.levelList.end()[place] : scenery.levelList[place];
        // Discards earlier counts of this sound, so later checks see what this completion plays.
        TimesPlayed("complete_number_up");
        panel->Show(level, scenery, std::stoi(level.level) + 1, replay, bonusWords, lights);
    }

    /// Goes on, past the interstitial that the next button asks for (on an odd level, where one may show).
    void TapNext() {
        Player().SetCurrentLevel("21");
        Tap("NextBtn");
        EXPECT_TRUE(Shows("StandInInterstitial"));
        TapAt({540, 960});
        Wait(1);
    }

    // The button grows in by its scale, so it counts as shown past half size.
    bool NextShown() const { return panel->m_NextBtn->GetNode().LocalScale().x > 0.5f; }
    std::string NextText() const { return panel->m_NextBtnText->GetText(); }

    Ref<GameCompletePanel> panel;
    GameCompletePanel::Lights lights;
};

TEST_F(LevelCompleteTest, AFirstPassScoresFliesTheLightsAndOpensTheSceneryGiftBeforeItOffersTheNextLevel) {
    const int points = Player().IntelligenceNum();
    const int rockets = Player().GetPropNum(PropType::RocketHint);
    Complete("6", -1, false, 3);
    const GameLevel& level = DataModule::Instance().GetSceneryUseSceneryID("6")->levelList.back();
    // Answers are separated by |, so their number is one more than the separators.
    const int answers = static_cast<int>(std::ranges::count(level.answerLayout, '|')) + 1;
    EXPECT_EQ(Player().IntelligenceNum(), points + LevelPoints(answers, 3, 6, false));
    EXPECT_EQ(TextOf("Complete/TitleText"), "LEVEL  " + level.level + "  COMPLETE");
    // The button still carries the finished level and changes to the next one later.
    EXPECT_EQ(NextText(), "LEVEL " + level.level);

    Wait(3);
    EXPECT_EQ(TimesPlayed("complete_number_up"), 6);
    EXPECT_EQ(panel->m_Iridel->m_NumText->GetText(), std::to_string(Player().IntelligenceNum()));
    // After three seconds the six lights have sounded, but the gift is not yet credited; that
    // happens within the next three.
    EXPECT_EQ(Player().GetPropNum(PropType::RocketHint), rockets);
    Wait(3);
    const int length = static_cast<int>(DataModule::Instance().GetSceneryUseSceneryID("6")->levelList.size());
    EXPECT_EQ(TextOf("ProgressText"), fmt::format("{0}/{0}", length));
    EXPECT_EQ(Player().GetPropNum(PropType::RocketHint), rockets + 2);
    EXPECT_EQ(TextOf("RewardNumber"), "+ 2 Rockets");
    EXPECT_FALSE(NextShown());

    ASSERT_TRUE(WaitUntil([this] { return NextShown(); }, 4));
    Wait(1.2);
    EXPECT_EQ(NextText(), "LEVEL " + std::to_string(std::stoi(level.level) + 1));
    TapNext();
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    // Going on must not pay the rockets a second time.
    EXPECT_EQ(Player().GetPropNum(PropType::RocketHint), rockets + 2);
}

TEST_F(LevelCompleteTest, AReplayScoresNothingAndOffersTheNextLevelRightAfterTheTitleEvenInAResizedWindow) {
    const int points = Player().IntelligenceNum();
    Complete("2", 3, true, 2);
    EXPECT_EQ(Player().IntelligenceNum(), points);
    Wait(0.5);
    Script().Resize(1080, 2340);
    ASSERT_TRUE(WaitUntil([this] { return NextShown(); }, 2));
    EXPECT_EQ(TimesPlayed("complete_number_up"), 0);
    Wait(1.5);
    // The new height puts the middle at 1170, and the button must keep its offset of 620 from it.
    EXPECT_NEAR(CenterOf(Find("Complete/NextBtn")).y, 2340 / 2 + 620, 2);
    TapNext();
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
}

TEST_F(LevelCompleteTest, ACoinGiftIsPaidOnceAlsoWhenThePlayerLeavesBeforeItsCoinsArrive) {
    for (const bool leaveEarly : {false, true}) {
        const int coins = Player().Money();
        Complete("10", -1, false);
        Wait(6);
        // Closing here cuts the coin flight short, so the payment must not hang on the end of the
        // flight.
        if (leaveEarly) panel->Close();
        Wait(6);
        const int gift = Player().Money() - coins;
        // A gift paid twice would show as 60 or 100.
        EXPECT_TRUE(gift == 30 || gift == 50) << leaveEarly << " " << gift;
        EXPECT_FALSE(panel->GetNode().ActiveSelf() && leaveEarly);
        if (!leaveEarly) TapNext();
    }
}

TEST_F(LevelCompleteTest, AGiftThatAKilledGameDrewIsPaidAtTheNextStartAndOnlyThen) {
    const int coins = Player().Money();
    PlayUntilKilled([this] {
        SetUp();
        Complete("10", -1, false);
        Wait(1);
        KillNow();
    });
    LaunchHome();
    const int gift = Player().Money() - coins;
    EXPECT_TRUE(gift == 30 || gift == 50) << gift;
    // A second start must find nothing left to pay.
    LaunchHome();
    EXPECT_EQ(Player().Money(), coins + gift);
}

TEST_F(LevelCompleteTest, TheWordPassOpensWithANewSeasonAfterTheFirstPassOfLevelTwentyFive) {
    Player().SetCurrentLevel("26");
    // GetScenery looks up by level number, whereas Complete looks up by scenery id.
    const GameScenery& scenery = *DataModule::Instance().GetScenery("25");
    panel->Show(DataModule::Instance().GetGameLevel("25", &scenery), scenery, 26, false, 0, lights);
    // The button stays hidden until the start panel is confirmed, although the season is already 1
    // while that panel is open.
    EXPECT_FALSE(panel->m_WordPassBtn->GetNode().ActiveSelf());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/WordPassStartPanel"); }, 12));
    EXPECT_EQ(Player().WordPassSeason(), 1);
    Tap("ConfirmBtn", 1);
    EXPECT_FALSE(IsOpen("Prefabs/WordPassStartPanel"));
    EXPECT_TRUE(panel->m_WordPassBtn->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace lumi
