/*
 * Opens the reward cards without a board and follows each one from tap through video to payment.
 * The tests add up coins and props as a single number before and after, so that a missing or
 * double payment shows as a difference. They cover a video closed early, a panel closed before the
 * reward comes and a time when no video is available.
 */
#include "crossword/daily/DailyRewardBoxCell.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "data/player/PlayerDataModule.h"
#include "frame/dialogs/UIManager.h"
#include "sdk/Settings.h"
#include "services/ads/AdsWrapper.h"
#include "support/DailyPlayer.h"

namespace lumi {
namespace {

struct DailyRewardBoxTest : DailyTest {
    /// Opens the cards as the board does, from a box that has gone by then, and waits for the deal.
    DailyRewardBoxPanel& OpenCards() {
        Node& box = Instantiate([](Node& root) { root.SetName("Box"); }, Find("Canvas"));
        UIManager::Instance().ShowUI(DailyRewardBoxPanel::kPath, {Ref<Node>(box)});
        box.Destroy();
        Wait(4.5);
        // The result of GetUI is dereferenced unchecked, so the panel must still be open here. The
        // reference is of use only until the panel closes.
        return *static_cast<DailyRewardBoxPanel*>(UIManager::Instance().GetUI(DailyRewardBoxPanel::kPath));
    }
    /// What the player owns of everything a card can hold.
    static int Wealth() {
        auto& player = PlayerDataModule::Instance();
        return player.Money() +
               1000 * (player.GetPropNum(PropType::RandomHint) + player.GetPropNum(PropType::CustomHint) +
                       player.GetPropNum(PropType::RocketHint));
    }
    // The 1000 must match the weight of a prop in Wealth: a card of 25 coins adds 25, a card with
    // a prop adds 1000.
    static int Worth(const RewardCardData& card) {
        return card.Type == RewardCardType::Money ? static_cast<int>(card.Num) : 1000;
    }
    void TapCard(const DailyRewardBoxCell& card) {
        TapAt(CenterOf(card));
        Wait(0.2);
    }
};

TEST_F(DailyRewardBoxTest, EachCardPaysOnceForItsVideoAndTheThirdClosesThePanel) {
    OpenDaily();
    // A tap before a video is ready would take the waiting path, which the last test covers.
    ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
    DailyRewardBoxPanel& panel = OpenCards();
    EXPECT_TRUE(Shows("CloseBtn"));
    // Refs are copied out of the panel because the third card closes it while the loop still goes
    // over the cards.
    const std::vector<Ref<DailyRewardBoxCell>> cards(panel.CardList.begin(), panel.CardList.end());
    int wealth = Wealth();

    // A video that is closed before its end opens nothing.
    TapCard(*cards[0]);
    ASSERT_TRUE(WaitUntil([&] { return Shows("StandInVideo/Card/DismissButton"); }, 3));
    Tap("DismissButton", 1);
    EXPECT_FALSE(cards[0]->IsOpened());
    EXPECT_EQ(Wealth(), wealth);

    for (const Ref<DailyRewardBoxCell>& card : cards) {
        // Each card uses up a video, so the next one has to load before the next tap.
        ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
        TapCard(*card);
        ASSERT_TRUE(WaitUntil([&] { return card->IsOpened(); }, 6));
        // The expected sum grows card by card, so a payment that is missing or made twice fails at
        // the card that caused it.
        wealth += Worth(card->Data());
        EXPECT_EQ(Wealth(), wealth);
        // An opened card takes no more taps.
        TapCard(*card);
        EXPECT_TRUE(FindAll("StandInVideo").empty());
    }
    Wait(1.5);
    EXPECT_FALSE(IsOpen(DailyRewardBoxPanel::kPath));
    EXPECT_EQ(Wealth(), wealth);
}

TEST_F(DailyRewardBoxTest, AVideoThatPaysAfterThePanelClosedStillPaysOnce) {
    OpenDaily();
    ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
    DailyRewardBoxPanel& panel = OpenCards();
    // Copied by value, since the card goes with the panel before its worth is compared.
    const RewardCardData data = panel.CardList[1]->Data();
    const int wealth = Wealth();
    TapCard(*panel.CardList[1]);
    // The reward comes half a second after the video; the panel is closed in between.
    ASSERT_TRUE(WaitUntil([&] { return FindAll("StandInVideo").empty(); }, 6));
    Tap("CloseBtn", 2);
    EXPECT_FALSE(IsOpen(DailyRewardBoxPanel::kPath));
    EXPECT_EQ(Wealth(), wealth + Worth(data));
}

TEST_F(DailyRewardBoxTest, WithoutAVideoTheCardsWaitAndTheTappedOnePlaysWhenOneHasLoaded) {
    // Set before OpenDaily, so that no video has loaded by the time the card is tapped.
    options.settings.adsFill = false;
    OpenDaily();
    DailyRewardBoxPanel& panel = OpenCards();
    const Ref<DailyRewardBoxCell> waiting = panel.CardList[2];
    TapCard(*waiting);
    EXPECT_TRUE(waiting->LoadAd->ActiveSelf());
    // The other cards are locked meanwhile.
    TapCard(*panel.CardList[0]);
    EXPECT_FALSE(panel.CardList[0]->LoadAd->ActiveSelf());

    // Ads become available with the panel open. The card is not tapped again: its first tap must
    // start the video once one has loaded.
    lumi::Run::Get<Settings>().adsFill = true;
    ASSERT_TRUE(WaitUntil([&] { return !FindAll("StandInVideo").empty(); }, 40));
    ASSERT_TRUE(WaitUntil([&] { return waiting->IsOpened(); }, 6));
    EXPECT_EQ(panel.OpenedCards(), 1);
    EXPECT_FALSE(panel.CardList[0]->IsOpened());
}

}  // namespace
}  // namespace lumi
