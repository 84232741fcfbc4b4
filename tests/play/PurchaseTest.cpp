#include <unistd.h>

#include <fstream>
#include <optional>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Run.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalStore.h"
#include "services/ads/AdsWrapper.h"
#include "support/Contrast.h"
#include "support/GameTest.h"
#include "support/PowerCut.h"

namespace lumi {
namespace {

constexpr int kStartCoins = 200;
/// The doubled first purchase of the second coin package.
constexpr int kFirstStack = 1600;

/// The stand-in store, and the game killed the moment the store has written down a confirmation; with a power cut
/// first, when given one.
struct KillingStore : StoreSdk {
    explicit KillingStore(PowerCut* power = nullptr) : power(power) {}

    LocalStore& store = Run::Get<LocalStore>();
    PowerCut* power;

    void Connect(std::vector<Product> products, Callback<void(bool)> onDone) override {
        store.Connect(std::move(products), std::move(onDone));
    }
    std::string PriceText(const std::string& productId) const override { return store.PriceText(productId); }
    void Purchase(const std::string& productId, const std::string& payload, Callback<void(Outcome)> onDone) override {
        store.Purchase(productId, payload, std::move(onDone));
    }
    Transactions Pending() const override { return store.Pending(); }
    void Confirm(const std::string& transactionId) override {
        store.Confirm(transactionId);
        if (power && !power->Cut()) _exit(5);
        GameTest::KillNow();
    }
    void Restore(Callback<void(const std::optional<Transactions>&)> onDone) override {
        store.Restore(std::move(onDone));
    }
};

struct PurchaseTest : GameTest {
    static int Coins() { return PlayerDataModule::Instance().Money(); }
    static LocalStore& Store() { return Run::Get<LocalStore>(); }

    /// How many reports of the game engine's analytics name the event.
    static int Reported(std::string_view event) {
        std::ifstream file(Run::Get<LocalEngineAnalytics>().Flush());
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find(event) != std::string::npos;
        return count;
    }

    /// How many clicks were heard since the last call.
    static int Clicks() { return static_cast<int>(std::ranges::count(Run::Get<Audio>().TakeStartedSounds(), "click")); }

    void OpenShop() {
        Tap("ShopBtn/ShoppingButton", 1);
        ASSERT_TRUE(IsOpen("Prefabs/ShopPanel"));
    }

    /// Drags the shop's list up, a screen at a time, until the node is on the screen.
    void ScrollTo(std::string_view name) {
        for (int drags = 0; drags < 6 && !Shows(name); ++drags) {
            std::vector<Vector2> points;
            // From 1500 to 700 of 1920, in the window's own pixels.
            const Vector2 window = Screen::WindowSize();
            for (float y = 1500; y >= 700; y -= 50) points.push_back(Vector2{540, y} * window / Vector2{1080, 1920});
            Stroke(points);
            Wait(1);
        }
        ASSERT_TRUE(Shows(name));
    }
};

TEST_F(PurchaseTest, ACoinPackagePaysOnceHoweverFastTheTapsAndThenSellsTheRegularProduct) {
    StartAtLevel(30);
    OpenShop();
    ScrollTo("CoinItem2/BuyBtn");
    EXPECT_TRUE(Shows("CoinItem2/FirstDoubleObj"));
    const Vector2 buy = CenterOf(Find("CoinItem2/BuyBtn"));
    Clicks();
    // The second tap comes before the store's sheet is up.
    for (int tap = 0; tap < 2; ++tap) TapAt(buy);
    // Each tap is heard once, the second on the waiting spinner.
    EXPECT_EQ(Clicks(), 2);
    Tap("AcceptButton", 1);

    EXPECT_EQ(Coins(), kStartCoins + kFirstStack);
    EXPECT_FALSE(IsOpen("Prefabs/ShopPanel"));
    EXPECT_FALSE(IsOpen("Prefabs/AdLoadingPanel"));
    EXPECT_TRUE(IsOpen("Prefabs/PurchaseSuccessPanel"));
    EXPECT_EQ(Store().Pending().size(), 0u);
    Clicks();
    Tap("OKBtn", 2);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(IsOpen("Prefabs/FreeCoinsPanel"));

    OpenShop();
    ScrollTo("CoinItem2/BuyBtn");
    EXPECT_FALSE(Shows("CoinItem2/FirstDoubleObj"));
    EXPECT_TRUE(Shows("CoinItem1/FirstDoubleObj"));
    EXPECT_EQ(Prefs().GetString("PurchaseUser"), "1");
}

TEST_F(PurchaseTest, APaymentThatTheGameDidNotLiveToGrantIsGrantedAtTheNextStartAndOnlyThen) {
    StartAtLevel(30);
    OpenShop();
    ScrollTo("CoinItem2/BuyBtn");
    Tap("CoinItem2/BuyBtn", 0.5);
    Tap("AcceptButton", 0);
    Quit();

    Start();
    EXPECT_EQ(Coins(), kStartCoins + kFirstStack);
    EXPECT_EQ(Store().Pending().size(), 0u);
    Start();
    EXPECT_EQ(Coins(), kStartCoins + kFirstStack);
}

/// A way for a game to end between the payment of the second coin package and the store hearing of its delivery.
struct PurchaseEnd {
    const char* name;
    bool cutsPower;
    /// Sets the end up in the game about to start; `power` is there when the end cuts the power.
    void (*prepare)(PowerCut* power);
};

void PrintTo(const PurchaseEnd& end, std::ostream* out) {
    *out << end.name;
}

const PurchaseEnd kPurchaseEnds[] = {
    // Delivered at the next start, with no shop open.
    {"KilledAsTheStoreWritesDownThePayment", false, [](PowerCut*) { GameTest::KillAfterWrite("store.json"); }},
    {"KilledAsTheStoreHearsOfTheDelivery", false,
     [](PowerCut*) { Run::Provide<StoreSdk>(std::make_shared<KillingStore>()); }},
    // The store forgets a delivery once told of it, so the goods wait for the disk itself before it hears.
    {"PowerCutAsTheStoreHearsOfTheDelivery", true,
     [](PowerCut* power) { Run::Provide<StoreSdk>(std::make_shared<KillingStore>(power)); }},
};

struct PurchaseEndTest : PurchaseTest, testing::WithParamInterface<PurchaseEnd> {};

// However the game ends, it starts again with the goods granted once and the doubled first purchase sold.
TEST_P(PurchaseEndTest, AGameThatEndsAtADeliveryStartsAgainWithTheGoodsAndSellsTheRegularPackage) {
    // On the disk before the game that ends, since a power cut takes back the frame's own commits.
    StartAtLevel(30);
    PlayUntilKilled([this] {
        std::optional<PowerCut> power;
        if (GetParam().cutsPower) power.emplace();
        options.prepare = [&power] { GetParam().prepare(power ? &*power : nullptr); };
        StartAtLevel(30);
        OpenShop();
        ScrollTo("CoinItem2/BuyBtn");
        Tap("CoinItem2/BuyBtn", 0.5);
        Tap("AcceptButton", 1);
    });

    Start();
    EXPECT_EQ(Coins(), kStartCoins + kFirstStack);
    EXPECT_EQ(Store().Pending().size(), 0u);
    if (Shows("OKBtn")) Tap("OKBtn", 2);
    OpenShop();
    ScrollTo("CoinItem2/BuyBtn");
    EXPECT_FALSE(Shows("CoinItem2/FirstDoubleObj"));
}

INSTANTIATE_TEST_SUITE_P(Ends, PurchaseEndTest, testing::ValuesIn(kPurchaseEnds),
                         [](const testing::TestParamInfo<PurchaseEnd>& info) { return info.param.name; });

TEST_F(PurchaseTest, ACancelledOrFailedPurchaseGrantsNothingAndLeavesNoSpinner) {
    StartAtLevel(30);
    OpenShop();
    ScrollTo("CoinItem1/BuyBtn");
    Tap("CoinItem1/BuyBtn", 0.5);
    Tap("DismissButton", 1);
    EXPECT_FALSE(IsOpen("Prefabs/AdLoadingPanel"));
    EXPECT_TRUE(IsOpen("Prefabs/ShopPanel"));

    Tap("CoinItem1/BuyBtn", 0.5);
    Store().fails = true;
    Tap("AcceptButton", 1);
    EXPECT_FALSE(IsOpen("Prefabs/AdLoadingPanel"));
    EXPECT_TRUE(ShowsText("Purchase failed"));
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(Prefs().GetString("PurchaseDataList"), "");
}

TEST_F(PurchaseTest, WithTheStoreUnreachableABuyOnlySaysSo) {
    options.prepare = [] { Store().fails = true; };
    StartAtLevel(30);
    OpenShop();
    ScrollTo("CoinItem1/BuyBtn");
    Tap("CoinItem1/BuyBtn", 0.5);
    EXPECT_TRUE(ShowsText("Connect to server failed."));
    EXPECT_FALSE(IsOpen("Prefabs/AdLoadingPanel"));
    EXPECT_EQ(Coins(), kStartCoins);

    // The failed tap asked the store again, and now it answers.
    Store().fails = false;
    Tap("BackButton", 2);
    Script().Back();
    Wait(1);
    OpenShop();
    ScrollTo("CoinItem1/BuyBtn");
    Tap("CoinItem1/BuyBtn", 0.5);
    EXPECT_TRUE(Shows("AcceptButton"));
}

TEST_F(PurchaseTest, NoAdsHoldsAcrossStartsAndLeavingTheShopWithoutBuyingOffersFreeCoins) {
    StartAtLevel(30);
    OpenShop();
    Tap("BackButton", 2);
    EXPECT_TRUE(IsOpen("Prefabs/FreeCoinsPanel"));
    Script().Back();
    Wait(1);

    OpenShop();
    ScrollTo("NoAdsItem/BuyBtn");
    Tap("NoAdsItem/BuyBtn", 0.5);
    Tap("AcceptButton", 1);
    EXPECT_TRUE(AdsWrapper::AdsAreRemoved());
    Start();
    EXPECT_TRUE(AdsWrapper::AdsAreRemoved());
    OpenShop();
    ScrollTo("CoinItem1/BuyBtn");
    EXPECT_FALSE(Shows("NoAdsItem"));
}

// The store's sheet pictures what is bought: no ads, or a bag of coins.
TEST_F(PurchaseTest, TheStoresSheetPicturesTheProduct) {
    const std::pair<const char*, const char*> products[] = {{"NoAdsItem/BuyBtn", "no_ads"},
                                                            {"CoinItem1/BuyBtn", "coin_bag"}};
    for (const auto& [width, height] : kLookSizes) {
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        StartAtLevel(30);
        OpenShop();
        for (const auto& [button, icon] : products) {
            ScrollTo(button);
            Tap(button, 0.5);
            const std::string where = fmt::format("{} at {}x{}", button, width, height);
            const Sprite& shown = Find("StandInStore/Card/Well/Picture").Get<Image>()->GetSprite();
            ASSERT_TRUE(shown.GetPicture()) << where;
            EXPECT_EQ(shown.GetPicture()->File().stem(), icon) << where;
            Tap("StandInStore/Card/DismissButton", 1);
        }
        Quit();
    }
}

TEST_F(PurchaseTest, ThePassIsBoughtFromItsOfferAndShowsItsOwnThanks) {
    StartAtLevel(30);
    Tap("WordPassBtn/Btn", 1.5);
    ASSERT_TRUE(IsOpen("Prefabs/WordPassSaleDialog"));
    EXPECT_EQ(Reported("Show_WordPassSale_Panel"), 1);
    Tap("BuyBtn", 0.5);
    Tap("AcceptButton", 1);
    EXPECT_TRUE(PlayerDataModule::Instance().WordPassIsGetPass());
    EXPECT_FALSE(IsOpen("Prefabs/WordPassSaleDialog"));
    EXPECT_TRUE(IsOpen("Prefabs/PurchaseSuccessPanel"));
    EXPECT_TRUE(Shows("PassText"));
    EXPECT_FALSE(Shows("CoinRect"));
}

}  // namespace
}  // namespace lumi
