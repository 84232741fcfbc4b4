/*
 * Plays timed sale offers through the dialog, the shop and the purchase flow, and checks which
 * offers are still live afterwards. A test that needs a list of its own stores it before the game
 * starts, one offer to a line as an id and an end time. An offer is ended by moving the shared
 * Clock forward and then waiting, so that the countdowns meet the new time. The last test hands
 * offers straight to the dialog and measures its layout.
 */
#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Run.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "support/Contrast.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct SaleTest : GameTest {
    static std::vector<std::string> LiveIds() {
        std::vector<std::string> ids;
        for (const SaleTimeData& data : PurchaseManager::Instance().GetShowSaleDataList()) ids.push_back(data.m_SaleID);
        return ids;
    }
    // The end is counted from the game's local time, and the offer goes straight to the dialog, so
    // it needs no entry in the stored list.
    static void Offer(const std::string& id, double seconds) {
        UIManager::Instance().ShowUI("Prefabs/SaleDialog", Params{SaleTimeData{id, LocalNow().AddSeconds(seconds)}});
    }
};

TEST_F(SaleTest, AnOfferCountsDownAndAtItsEndLeavesTheScreenAndTheList) {
    Store("show_sale_data_list", "limit_offer_3,2026-03-02 11:00:02\nlimit_offer_6,2026-03-03 10:00:00");
    StartAtLevel(30);
    ASSERT_EQ(LiveIds().size(), 2u);
    // The seconds are measured back from the stored end, so the dialog and the list run out at the
    // same moment, 11:00:02.
    Offer("limit_offer_3", (DateTime(2026, 3, 2, 11, 0, 2) - LocalNow()).TotalSeconds());
    Wait(1);
    EXPECT_THAT(TextOf("TimeText"), testing::StartsWith("LIMITED TIME:0 day 0 hrs 59 mins"));
    EXPECT_TRUE(Shows("LightObj") || Shows("HintObj"));

    int tips = 0;
    Listen(EventName::UI_EVENT_SALE_TIP, &Find("ShopBtn"), [&] { ++tips; });
    // The text showed less than an hour left, so one hour more passes the end of limit_offer_3,
    // while limit_offer_6 runs until the next day.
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
    // The short wait stops in the middle of the closing flight; the further second below lets it
    // end.
    Tap("CloseButton", 0.2);
    EXPECT_TRUE(IsOpen("Prefabs/SaleDialog")) << "it is still flying";
    Wait(1);
    EXPECT_FALSE(IsOpen("Prefabs/SaleDialog"));
    // No list was stored here, so this entry is one the game made itself, and closing the dialog
    // must not use it up.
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
    // Taken before the clock moves: the centre of the first row, which the remaining row must take
    // over to within two pixels.
    const float firstTop = CenterOf(FindAll("SalePanel").front()).y;
    Run::Get<Clock>().SetUtc(Run::Get<Clock>().Utc() + TimeSpan::FromHours(1));
    Wait(1.5);
    ASSERT_EQ(FindAll("SalePanel").size(), 1u);
    EXPECT_NEAR(CenterOf(FindAll("SalePanel").front()).y, firstTop, 2);
    EXPECT_EQ(LiveIds(), std::vector<std::string>{"limit_offer_6"});
}

// An offer's dialog shows what it sells: its picture, its blocks right under it with no row of cream to spare, and a
// countdown in full-sized type.
TEST_F(SaleTest, TheDialogShowsWhatAnOfferHoldsInARoomThatFitsIt) {
    struct Case {
        const char* id;
        const char* picture;
    };
    for (const auto& [width, height] : kLookSizes) {
        for (const Case& offer : {Case{"limit_offer_8", "rockets"}, Case{"limit_offer_13", "no_ads"}}) {
            // Each pass gets a fresh folder and ends with Quit, so nothing stored carries over to
            // the next one.
            const TempFolder player;
            NewPlayerAt(player, {width, height});
            StartAtLevel(30);
            Offer(offer.id, 3600 * 20);
            Wait(1.5);
            const std::string where = fmt::format("{} at {}x{}", offer.id, width, height);
            // Turns window pixels into units of a layout 1080 wide: at a width of 540 the factor
            // is 2, so a gap of 90 pixels counts as 180.
            const float units = 1080.0f / static_cast<float>(width);

            const Image& picture = *Find("GiftImage").Get<Image>();
            ASSERT_TRUE(picture.GetSprite().GetPicture()) << where;
            EXPECT_EQ(picture.GetSprite().GetPicture()->File().stem(), offer.picture) << where;
            std::optional<Rect> blocks;
            for (const char* block : {"CoinRect", "HintObj", "BullseyeObj", "RocketObj"}) {
                // An offer need not hold every kind of goods, and a hidden block must not stretch
                // the union.
                if (!Shows(block)) continue;
                const Rect rect = WindowRectOf(Find(std::string(block) + "/Bg"));
                blocks = blocks ? Rect{glm::min(blocks->min, rect.min), glm::max(blocks->max, rect.max)} : rect;
            }
            ASSERT_TRUE(blocks) << where;
            // Pixels from the top: the picture stands above the blocks, and they above the buy button.
            const float above = (blocks->min.y - WindowRectOf(picture.GetNode()).max.y) * units;
            const float below = (WindowRectOf(Find("BuyButton")).min.y - blocks->max.y) * units;
            EXPECT_LT(above, 200) << where;
            EXPECT_LT(below, 200) << where;

            Text& time = *Find("TimeText").Get<Text>();
            // Both sides are in layout units; a preferred width beyond the box means the type is
            // scaled down to fit.
            EXPECT_LE(time.PreferredSize().x, WindowRectOf(time.GetNode()).Width() * units) << where << ": it shrinks";
            Quit();
        }
    }
}

}  // namespace
}  // namespace lumi
