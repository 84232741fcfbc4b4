#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct SaleTest : GameTest {
    static std::vector<std::string> LiveIds() {
        std::vector<std::string> ids;
        for (const SaleTimeData& data : PurchaseManager::Instance().GetShowSaleDataList()) ids.push_back(data.m_SaleID);
        return ids;
    }
    static void Offer(const std::string& id, double seconds) {
        UIManager::Instance().ShowUI("Prefabs/SaleDialog", Params{SaleTimeData{id, LocalNow().AddSeconds(seconds)}});
    }
};

TEST_F(SaleTest, AnOfferCountsDownAndAtItsEndLeavesTheScreenAndTheList) {
    Store("show_sale_data_list", "limit_offer_3,2026-03-02 11:00:02\nlimit_offer_6,2026-03-03 10:00:00");
    StartAtLevel(30);
    ASSERT_EQ(LiveIds().size(), 2u);
    Offer("limit_offer_3", (DateTime(2026, 3, 2, 11, 0, 2) - LocalNow()).TotalSeconds());
    Wait(1);
    EXPECT_THAT(TextOf("TimeText"), testing::StartsWith("LIMITED TIME:0 day 0 hrs 59 mins"));
    EXPECT_TRUE(Shows("LightObj") || Shows("HintObj"));

    int tips = 0;
    Listen(EventName::UI_EVENT_SALE_TIP, &Find("ShopBtn"), [&] { ++tips; });
    Run::Get<Clock>().SetUtc(Run::Get<Clock>().Utc() + TimeSpan::FromHours(1));
    Wait(2);
    EXPECT_FALSE(IsOpen("Prefabs/SaleDialog"));
    EXPECT_EQ(LiveIds(), std::vector<std::string>{"limit_offer_6"});
    EXPECT_GE(tips, 1);
}

TEST_F(SaleTest, ClosingFliesIntoTheCoinBarAndKeepsTheOffer) {
    StartAtLevel(30);
    PurchaseManager::Instance().ShowEventSaleDialog();
    Wait(1);
    ASSERT_TRUE(IsOpen("Prefabs/SaleDialog"));
    Tap("CloseButton", 0.2);
    EXPECT_TRUE(IsOpen("Prefabs/SaleDialog")) << "it is still flying";
    Wait(1);
    EXPECT_FALSE(IsOpen("Prefabs/SaleDialog"));
    EXPECT_EQ(LiveIds(), std::vector<std::string>{"limit_offer_20"});
}

TEST_F(SaleTest, BuyingAnOfferRemovesOnlyItAndGrantsItsGoods) {
    Store("show_sale_data_list", "limit_offer_6,2026-03-03 10:00:00");
    StartAtLevel(30);
    const int hints = PlayerDataModule::Instance().GetPropNum(PropType::RandomHint);
    PurchaseManager::Instance().ShowEventSaleDialog();
    Wait(1);
    Tap("BuyButton", 0.5);
    Tap("AcceptButton", 1);
    EXPECT_FALSE(IsOpen("Prefabs/SaleDialog"));
    EXPECT_FALSE(IsOpen("Prefabs/AdLoadingPanel"));
    EXPECT_TRUE(IsOpen("Prefabs/PurchaseSuccessPanel"));
    EXPECT_EQ(LiveIds(), std::vector<std::string>{"limit_offer_6"});
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::RandomHint), hints + 5);
}

TEST_F(SaleTest, AShopRowWhoseOfferEndsLeavesAndTheListClosesTheGap) {
    Store("show_sale_data_list", "limit_offer_3,2026-03-02 11:00:03\nlimit_offer_6,2026-03-03 10:00:00");
    StartAtLevel(30);
    Tap("ShopBtn/ShoppingButton", 1.5);
    ASSERT_EQ(FindAll("SalePanel").size(), 2u);
    const float firstTop = CenterOf(FindAll("SalePanel").front()).y;
    Run::Get<Clock>().SetUtc(Run::Get<Clock>().Utc() + TimeSpan::FromHours(1));
    Wait(1.5);
    ASSERT_EQ(FindAll("SalePanel").size(), 1u);
    EXPECT_NEAR(CenterOf(FindAll("SalePanel").front()).y, firstTop, 2);
    EXPECT_EQ(LiveIds(), std::vector<std::string>{"limit_offer_6"});
}

}  // namespace
}  // namespace lumi
