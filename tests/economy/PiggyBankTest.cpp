/*
 * Places the bonus-word button and the piggy bank on a bare board and follows coins from found
 * words into the bank and from the bank to the player. Each word is worth two coins. The stored
 * balance changes at once, while the labels follow the flying coins, so the tests read the balance
 * straight away and the labels at timed steps. Breaking the bank goes through a rewarded video and
 * empties it.
 */
#include "crossword/bonus/ExtraWordBtn.h"
#include "economy/piggy/PiggyBank.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsWrapper.h"
#include "support/PlayWidgetTest.h"

namespace lumi {
namespace {

/// The bonus-word button of a board with the piggy bank beside it.
class PiggyBankTest : public PlayWidgetTest {
public:
    // The balance is stored before the bank is made, and the bank is made before the button, which
    // takes it as an argument. The button asks for the words through a callback that returns the
    // fixture's list.
    void PlaceBoard(int balance, int bonusWords) {
        Player().SetPiggyBankCoins(balance);
        bank = Place(MakePiggyBank, "PiggyBank");
        extra = Place(MakeExtraWordBtn, "ExtraWordBtn", bank);
        words.assign(bonusWords, "WORD");
        extra->Init({&*extra, [this] { return words; }}, {105.5f, 286}, {-134.5f, 286});
        TimesPlayed("coin_collect");
    }

    std::string BankText() const { return bank->m_PiggyBankText->GetText(); }
    std::string CountText() const { return extra->m_NumText->GetText(); }

    Ref<PiggyBank> bank;
    Ref<ExtraWordBtn> extra;
    std::vector<std::string> words;
};

TEST_F(PiggyBankTest, BonusWordsFillTheBankAtOnceAndItsLabelAsTheirCoinsLand) {
    PlaceBoard(0, 12);
    EXPECT_FALSE(bank->GetNode().ActiveSelf());
    int done = 0;
    // Twelve words are 24 coins, flown as eight coins of 3 each. An empty bank is hidden, and
    // collecting shows it.
    extra->CollectExtraCoins({&*extra, [&] { ++done; }});
    EXPECT_EQ(Player().PiggyBankCoins(), 24);
    EXPECT_TRUE(bank->GetNode().ActiveSelf());
    std::vector<std::string> shown;
    for (int coin = 0; coin < 8; ++coin) {
        Wait(coin == 0 ? 0.51 : 0.2);
        shown.push_back(BankText());
    }
    EXPECT_THAT(shown, testing::ElementsAre("+3", "+6", "+9", "+12", "+15", "+18", "+21", "+24"));
    Wait(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(TimesPlayed("coin_collect"), 8);
}

TEST_F(PiggyBankTest, ManyBonusWordsFlyInEightCoinsAndAFullBankTurnsTheRestAway) {
    PlaceBoard(0, 20);
    extra->CollectExtraCoins({});
    EXPECT_EQ(Player().PiggyBankCoins(), 40);
    std::vector<std::string> counts;
    // The label is read before each wait, as the first coin has left at once. Each of the eight
    // coins takes 2.5 words off 20, and halves go to the even number: 17.5 shows as 18 and 12.5 as
    // 12.
    for (int coin = 0; coin < 8; ++coin) {
        counts.push_back(CountText());
        Wait(0.2);
    }
    EXPECT_THAT(counts, testing::ElementsAre("18", "15", "12", "10", "8", "5", "2", "0"));
    Wait(1);

    bank->GetNode().Parent()->Destroy();
    extra->GetNode().Parent()->Destroy();
    // Three words would bring 96 to 102, but the bank holds 100. The first coin lands at 98, the
    // second fills the bank, and the third is turned away with the failure sound.
    PlaceBoard(96, 3);
    extra->CollectExtraCoins({});
    EXPECT_EQ(Player().PiggyBankCoins(), 100);
    Wait(0.51);
    EXPECT_EQ(BankText(), "+98");
    Wait(0.2);
    EXPECT_EQ(BankText(), "FULL");
    EXPECT_TRUE(bank->m_LightObj->ActiveSelf());
    Wait(0.2);
    EXPECT_EQ(TimesPlayed("CollectFail"), 1);
    Wait(1);
    EXPECT_EQ(BankText(), "FULL");
    EXPECT_EQ(Player().PiggyBankCoins(), 100);
}

TEST_F(PiggyBankTest, BreakingTheBankPaysItsCoinsOnceForAWatchedVideo) {
    PlaceBoard(100, 0);
    // The button's entrance also brings in the bank, which has to be at its resting place before
    // it is tapped.
    extra->ShowEnterAni(0, 0.3f);
    Wait(0.4);
    EXPECT_FLOAT_EQ(bank->GetNode().AnchoredPosition().x, PiggyBank::kRestPosition.x);
    const int start = Player().Money();
    const int tasks = Player().GetTaskBean(TaskType::WeekTaskPiggyBank).Progress;
    ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
    DoubleTap("PiggyBankBtn");
    // The coins are stored as the video grants them, before the bank breaks on the screen.
    ASSERT_TRUE(WaitUntil([&] { return Player().Money() != start; }, 6));
    EXPECT_EQ(Player().Money(), start + 100);
    EXPECT_EQ(Player().PiggyBankCoins(), 0);
    EXPECT_EQ(Player().GetTaskBean(TaskType::WeekTaskPiggyBank).Progress, tasks + 1);
    // The bank is still on the screen although its coins are already paid.
    EXPECT_TRUE(bank->GetNode().ActiveSelf());
    EXPECT_TRUE(WaitUntil([&] { return !bank->GetNode().ActiveSelf(); }, 2));
    // Waits well past the end of the animation to show that neither it nor the second tap pays
    // again.
    Wait(5);
    EXPECT_EQ(Player().Money(), start + 100);
    EXPECT_EQ(Player().GetTaskBean(TaskType::WeekTaskPiggyBank).Progress, tasks + 1);

    // Nothing to pay for without a video.
    options.settings.adsFill = false;
    // A new run takes up the setting without ads; the tap then shows a message and leaves the 10
    // coins in the bank.
    LaunchHome();
    PlaceBoard(10, 0);
    extra->ShowEnterAni(0, 0.3f);
    Tap("PiggyBankBtn");
    EXPECT_TRUE(ShowsText("Oops! The short video is not ready!"));
    EXPECT_EQ(Player().PiggyBankCoins(), 10);
}

}  // namespace
}  // namespace lumi
