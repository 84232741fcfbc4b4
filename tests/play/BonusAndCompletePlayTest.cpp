#include "crossword/bonus/BonusWordPanel.h"
#include "crossword/dictionary/DictionaryPanel.h"
#include "data/player/PlayerDataModule.h"
#include "engine/ui/Text.h"
#include "support/CrossPlayer.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

/// Level 13 ends its scenery; its wheel is I, R, P and E.
class BonusAndCompletePlayTest : public GameTest {
public:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    /// The progress of a daily task and of its weekly twin.
    static std::pair<int, int> Tasks(TaskType daily) {
        return {Player().GetTaskBean(daily).Progress, Player().GetTaskBean(TaskAt(TaskIndex(daily), false)).Progress};
    }

    void EnterLevel13() {
        StartAtLevel(13);
        Tap("LevelBtn", 4);
        ASSERT_EQ(ActiveSceneName(), "CrossGame");
        // The board may open with a sale offer.
        for (int tries = 0; tries < 3 && !OpenDialogs().empty(); ++tries) {
            Script().Back();
            Wait(1);
        }
    }

    /// Runs the finger over the wheel's letters of the word.
    void Swipe(std::string_view word) {
        std::vector<Vector2> points;
        for (const char letter : word) {
            for (const Ref<Node>& text : FindAll("PanLetter/Text")) {
                if (Ref<Text>(text->Get<Text>())->GetText() == std::string(1, static_cast<char>(std::toupper(letter))))
                    points.push_back(CenterOf(text));
            }
        }
        ASSERT_EQ(points.size(), word.size()) << word;
        Stroke(points);
        Wait(1.5);
    }
};

TEST_F(BonusAndCompletePlayTest, ABonusWordIsListedAndLookedUpAndTheLevelEndsInItsSceneryGift) {
    EnterLevel13();
    const int coins = Player().Money();
    const int points = Player().IntelligenceNum();
    Swipe("per");
    EXPECT_EQ(TextOf("ExtraWordBtn/ShakeRect/Btn/Count/NumText"), "1");

    Tap("ExtraWordBtn/ShakeRect/Btn", 1);
    ASSERT_TRUE(IsOpen(BonusWordPanel::kPath));
    EXPECT_TRUE(ShowsText("PER"));
    Tap("Word", 1.5);
    ASSERT_TRUE(IsOpen(DictionaryPanel::kPath));
    EXPECT_EQ(TextOf("PageNumText"), "1 / 1");
    EXPECT_TRUE(ShowsText("<size=56>per</size>"));
    Tap("CloseBtn", 1);

    Swipe("rip");
    Tap("ExtraWordBtn/ShakeRect/Btn", 1);
    Tap("DictionaryBtn", 1.5);
    EXPECT_EQ(TextOf("PageNumText"), "2 / 2");
    Tap("CloseBtn", 1);

    for (const char* answer : {"ripe", "pie", "pier"}) Swipe(answer);
    ASSERT_TRUE(WaitUntil(
        [this] { return Shows("CompletePanel/NextBtn") && TextOf("CompletePanel/NextBtn/Text") == "LEVEL 14"; }, 20))
        << TextOf("CompletePanel/NextBtn/Text");
    EXPECT_EQ(Player().PiggyBankCoins(), 2);
    EXPECT_GT(Player().IntelligenceNum(), points);
    const int gift = Player().Money() - coins;
    EXPECT_TRUE(gift == 30 || gift == 50) << gift;

    Tap("CompletePanel/NextBtn", 1);
    if (Shows("StandInInterstitial")) TapAt({540, 960});
    ASSERT_TRUE(WaitUntil([this] { return ShowsText("LEVEL 14") && !Shows("CompletePanel/NextBtn"); }, 5));
    EXPECT_EQ(Player().Money(), coins + gift);
}

// The word and the tasks it counts are kept in one commit: a game killed at that commit finds the word again as
// found, and counts its tasks once.
TEST_F(BonusAndCompletePlayTest, ABonusWordThatAKilledGameCountedIsKeptAndCountsOnce) {
    PlayUntilKilled([this] {
        EnterLevel13();
        KillAfterWrite("preferences");
        Swipe("per");
    });
    EnterLevel13();
    EXPECT_EQ(TextOf("ExtraWordBtn/ShakeRect/Btn/Count/NumText"), "1");
    Swipe("per");
    EXPECT_EQ(Tasks(TaskType::DailyTaskBonusWord), std::pair(1, 1));
    EXPECT_EQ(Tasks(TaskType::DailyTaskWord), std::pair(1, 1));
    EXPECT_EQ(TextOf("ExtraWordBtn/ShakeRect/Btn/Count/NumText"), "1");
}

// Killed as it pays the bonus coins, a level completes on return with its bonus word counted and its coins paid once.
TEST_F(BonusAndCompletePlayTest, ALevelKilledAsItPaysItsBonusCoinsCountsItsBonusWordsOnReturn) {
    EnterLevel13();
    const int points = Player().IntelligenceNum();
    const int piggy = Player().PiggyBankCoins();
    PlayUntilKilled([this, piggy] {
        EnterLevel13();
        Swipe("per");
        KillAfterWrite("preferences", [piggy] { return Player().PiggyBankCoins() != piggy; });
        for (const std::string& answer : CrossPlay::OpenAnswers()) Swipe(answer);
        Wait(10);
    });
    EnterLevel13();
    ASSERT_TRUE(WaitUntil([this] { return Shows("CompletePanel/NextBtn"); }, 20));
    // Two coins for the bonus word.
    EXPECT_EQ(Player().PiggyBankCoins(), piggy + 2);
    // Four answers and one bonus word, at a point each in the first scenery.
    EXPECT_EQ(Player().IntelligenceNum(), points + 5);
    EXPECT_EQ(Tasks(TaskType::DailyTaskEnergy), std::pair(5, 5));
}

}  // namespace
}  // namespace lumi
