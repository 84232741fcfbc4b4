/*
 * Drives the shop's rules from stored text to what the player is offered. The first tests check
 * the small pieces by themselves: parsing records, price levels and the countdown text. The rest
 * start a game, move its clock, level and purchases through the fixture's helpers, and then ask
 * PurchaseManager what it allows. Stored text has to be in place before the game starts, because
 * the manager is expected to take it in at the start. Times in these tests are local, one hour
 * ahead of UTC, which decides on which side of midnight a case falls.
 */
#include "economy/purchase/PurchaseManager.h"

#include "data/player/PlayerDataModule.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "frame/bus/EventManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

TEST(PurchaseRecordsTest, ShortTextsReadBackOrAreKeptHarmless) {
    const PurchaseData bought = PurchaseData::Parse("coin_package_1,2026-03-02 10:00:00");
    EXPECT_EQ(bought.m_ID, "coin_package_1");
    EXPECT_EQ(bought.ToString(), "coin_package_1,2026-03-02 10:00:00");
    // A purchase needs an id and a time. Text lacking either gives a record with an empty id
    // instead of an error, so callers have to check the id.
    for (const char* text : {"", "coin_package_1", ",,"}) EXPECT_EQ(PurchaseData::Parse(text).m_ID, "") << text;
    // A damaged time keeps the purchase but counts it as long ago.
    EXPECT_EQ(PurchaseData::Parse("coin_package_1,yesterday").m_Time, DateTime::UnixEpoch());

    // Offers are stricter than purchases: with no readable end time, or with a third field, Parse
    // gives no record at all.
    EXPECT_EQ(SaleTimeData::Parse("limit_offer_3,2026-03-02 22:00:00")->m_EndTime, DateTime(2026, 3, 2, 22));
    for (const char* text : {"limit_offer_3", "limit_offer_3,soon", "a,2026-03-02,b", ""}) {
        EXPECT_FALSE(SaleTimeData::Parse(text)) << text;
    }
}

TEST(PurchaseRecordsTest, PricesFallIntoLevelsAndRoundToCents) {
    // The cases sit on both sides of a step: 0.99 is level 0 but 1 is level 1, and 19.99 is level
    // 6 but 20 is level 7. Above that the level stays at 7.
    const std::pair<double, int> levels[] = {{0.99, 0},  {1, 1},     {2.99, 2}, {5.99, 3}, {6.99, 4},
                                             {12.99, 5}, {19.99, 6}, {20, 7},   {49.99, 7}};
    for (const auto& [price, level] : levels) EXPECT_EQ(GetSaleLevel(price), level) << price;
    EXPECT_EQ(PriceInCents(4.99), 499);
    // In binary floating point 0.29 * 100 comes out just under 29, so cutting off the fraction
    // would give 28. The price has to be rounded.
    EXPECT_EQ(PriceInCents(0.29), 29);
}

TEST(PurchaseRecordsTest, TheCountdownSpellsOutDaysHoursMinutesAndSeconds) {
    // 26 hours, 3 minutes and 4 seconds, which carries over into 1 day and 2 hours.
    EXPECT_EQ(SaleCountdownText(TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4)),
              "LIMITED TIME:1 day 2 hrs 3 mins 4 secs");
    EXPECT_EQ(SaleCountdownText(TimeSpan::FromHours(30)), "LIMITED TIME:1 day 6 hrs 0 mins 0 secs");
    // Time that has already run out reads as zeros, not as negative numbers.
    EXPECT_EQ(SaleCountdownText(TimeSpan::FromHours(-1)), "LIMITED TIME:0 day 0 hrs 0 mins 0 secs");
}

/// The rules on a running game, on a clock the test sets. The local clock runs an hour ahead of UTC.
struct PurchaseRulesTest : GameTest {
    void SetUp() override {
        options.prepare = [] { Run::Get<Clock>().SetZone(TimeSpan::FromHours(1)); };
    }

    // Starts the game at the first call, not in SetUp, so that a test can Store its text
    // beforehand.
    PurchaseManager& Manager() {
        if (!game) Launch();
        return PurchaseManager::Instance();
    }
    // Takes local time and sets the UTC clock an hour earlier: local midnight on 3 March is 23:00
    // UTC on 2 March.
    static void SetLocal(DateTime local) { Run::Get<Clock>().SetUtc(local - TimeSpan::FromHours(1)); }
    static void SetLevel(int level) { PlayerDataModule::Instance().SetCurrentLevel(std::to_string(level)); }
    // Goes through the success event rather than calling the manager, so the listeners do their
    // work as after a real purchase.
    static void Buy(const std::string& id) { Raise(EventName::IAP_EVENT_PURCHASE_SUCCESS, id); }
    static std::vector<std::string> LiveIds() {
        std::vector<std::string> ids;
        for (const SaleTimeData& data : PurchaseManager::Instance().GetShowSaleDataList()) ids.push_back(data.m_SaleID);
        return ids;
    }
};

TEST_F(PurchaseRulesTest, InterstitialsFollowTheLevelAndStopUntilMidnightAfterAPurchase) {
    PurchaseManager& manager = Manager();
    // Level 7 allows an ad and level 8 does not, so the rule is more than a lowest level.
    const std::pair<int, bool> levels[] = {{6, false}, {7, true}, {8, false}, {9, true}, {52, true}};
    for (const auto& [level, allowed] : levels) {
        SetLevel(level);
        EXPECT_EQ(manager.CheckCanShowAds(), allowed) << level;
    }

    SetLocal({2026, 3, 2, 23, 59});
    Buy("coin_package_1");
    SetLevel(9);
    EXPECT_FALSE(manager.CheckCanShowAds()) << "a buyer waits until level 11";
    // Level 11 is enough for a buyer, but the day of the purchase still blocks. One minute later
    // the local date changes and ads return, though in UTC it is still 2 March.
    SetLevel(11);
    EXPECT_FALSE(manager.CheckCanShowAds());
    SetLocal({2026, 3, 3, 0, 0});
    EXPECT_TRUE(manager.CheckCanShowAds());
}

TEST_F(PurchaseRulesTest, AThirdPurchaseWithinAWeekHidesTheVideosUntilTheSeventhMidnight) {
    PurchaseManager& manager = Manager();
    SetLocal({2026, 3, 1, 12});
    Buy("coin_package_1");
    Buy("coin_package_1");
    EXPECT_TRUE(manager.CheckCanShowVideo());
    // 6.9 days after the first purchase is 8 March, 09:36, so the three purchases still lie within
    // seven days.
    SetLocal(DateTime(2026, 3, 1, 12).AddDays(6.9));
    Buy("coin_package_1");
    EXPECT_FALSE(manager.CheckCanShowVideo());

    // The wait counts from the midnight that began the day of the third purchase: 8 March plus
    // seven days is 15 March, 00:00. That moment itself already shows videos again.
    const DateTime comesBack = DateTime(2026, 3, 8).AddDays(7);
    SetLocal(comesBack - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(manager.CheckCanShowVideo());
    SetLocal(comesBack);
    EXPECT_TRUE(manager.CheckCanShowVideo());
    EXPECT_TRUE(manager.IsShowVideoEntrance());
}

TEST_F(PurchaseRulesTest, ASpenderCrossingEveryThresholdHearsOneLevelACall) {
    PurchaseManager& manager = Manager();
    Buy("first_coin_package_6");
    Buy("remove_ads_new");
    Buy("coin_package_3");
    ASSERT_GE(manager.GetTotalPurchaseValue(), 59.9);
    // The grants have already sent the largest.
    for (const char* key : {"NeverLogLargeIAP", "NeverLogMediumIAP", "NeverLogSmallIAP"}) {
        SCOPED_TRACE(key);
        // A flag that is still true has not been logged yet. The keys run from large to small, and
        // one call at most has to clear each in turn.
        if (PlayerPrefsUtil::GetBool(key, true)) manager.LogIAPLevel();
        EXPECT_FALSE(PlayerPrefsUtil::GetBool(key, true));
    }
}

TEST_F(PurchaseRulesTest, DamagedStoredOffersAndHistoryAreDroppedOrKeptWithoutStoppingTheStart) {
    // One record a line. Of these five, the one with an unreadable time, the unknown id and the
    // blank line are dropped, which leaves two.
    Store("show_sale_data_list",
          "limit_offer_3,2026-03-03 10:00:00\nlimit_offer_3,soon\nnot_sold,2026-03-03 "
          "10:00:00\n\nlimit_offer_6,2026-03-03 "
          "11:00:00");
    // The first purchase has no readable date, yet it stays in the history and both are counted.
    Store("PurchaseDataList", "limit_offer_19,last week\ncoin_package_1,2026-03-01 10:00:00");
    Store("PurchaseUser", "1");
    PurchaseManager& manager = Manager();
    EXPECT_EQ(LiveIds(), (std::vector<std::string>{"limit_offer_3", "limit_offer_6"}));
    // The cleaned list is also written back, so the damaged lines do not return at the next start.
    EXPECT_EQ(PlayerPrefsUtil::GetStringList("show_sale_data_list").size(), 2u);
    EXPECT_EQ(manager.PurchasedList().size(), 2u);
    EXPECT_EQ(manager.PurchaseLevel(), 7);
}

TEST_F(PurchaseRulesTest, TheLevelTenSaleComesOnceAndAChosenLiveOfferOnlyLastsLonger) {
    PurchaseManager& manager = Manager();
    SetLocal({2026, 3, 2, 10});
    SetLevel(9);
    manager.ShowPopupSaleDialog();
    EXPECT_TRUE(LiveIds().empty());

    // The level-10 offer is already live here with one hour left, next to another offer.
    Store("show_sale_data_list", "limit_offer_10,2026-03-02 11:00:00\nlimit_offer_3,2026-03-02 12:00:00");
    // Starting again makes the game read the stored list. From here the manager is fetched anew
    // and the clock is set again, since both belong to the new run.
    Launch();
    SetLocal({2026, 3, 2, 10});
    SetLevel(10);
    PurchaseManager::Instance().ShowPopupSaleDialog();
    const auto live = PurchaseManager::Instance().GetShowSaleDataList();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].m_SaleID, "limit_offer_10");
    // Choosing a live offer adds no second entry. Its end moves from 11:00 today to 24 hours from
    // now.
    EXPECT_EQ(live[0].m_EndTime, DateTime(2026, 3, 3, 10));
    EXPECT_TRUE(IsOpen("Prefabs/SaleDialog"));

    // With the offer removed and the other one long over by 5 March, a second level-10 sale would
    // show up in the list.
    PurchaseManager::Instance().RemoveShowSale("limit_offer_10");
    SetLocal({2026, 3, 5, 10});
    PurchaseManager::Instance().ShowPopupSaleDialog();
    EXPECT_TRUE(LiveIds().empty()) << "the level-10 sale is offered once";
}

TEST_F(PurchaseRulesTest, ANonBuyerWaitsTwentyFourHoursBetweenPopups) {
    PurchaseManager& manager = Manager();
    SetLocal({2026, 3, 2, 10});
    // Stands for a popup shown just now. A minute short of 24 hours is refused, exactly 24 hours
    // is enough.
    PlayerPrefsUtil::SetDateTime(PurchaseManager::ShowSaleTime, LocalNow());
    SetLocal({2026, 3, 3, 9, 59});
    EXPECT_FALSE(manager.CheckDateCanShowSale());
    SetLocal({2026, 3, 3, 10});
    EXPECT_TRUE(manager.CheckDateCanShowSale());
}

TEST_F(PurchaseRulesTest, TwoEventSalesADayEachEndingAtUtcMidnightAndNewOffersFillTheGaps) {
    PurchaseManager& manager = Manager();
    // 22:30 in UTC, so the event day has an hour and a half left although the local day ends in
    // thirty minutes. The third call below adds nothing.
    SetLocal({2026, 3, 2, 23, 30});
    manager.ShowEventSaleDialog();
    manager.ShowEventSaleDialog();
    manager.ShowEventSaleDialog();
    auto live = manager.GetShowSaleDataList();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].m_SaleID, "limit_offer_20");
    EXPECT_EQ(live[1].m_SaleID, "limit_offer_29");
    // UTC midnight is one in the morning here.
    EXPECT_EQ(live[0].m_EndTime, DateTime(2026, 3, 3, 1));

    manager.RemoveShowSale("limit_offer_20");
    manager.ClearActivityEventSale();
    manager.ShowEventSaleDialog();
    // After the removal and the clearing, limit_offer_29 is gone too, and the event sales begin
    // again with limit_offer_20.
    EXPECT_EQ(LiveIds(), std::vector<std::string>{"limit_offer_20"});
    // The end time itself no longer counts as live.
    SetLocal({2026, 3, 3, 1});
    EXPECT_TRUE(LiveIds().empty());
}

}  // namespace
}  // namespace lumi
