#include <unistd.h>

#include "services/offerwall/TapjoyOfferwall.h"

#include "engine/platform/Sqlite.h"
#include "engine/platform/WriteWatch.h"
#include "engine/scene/Scene.h"
#include "frame/dialogs/UIManager.h"
#include "sdk/local/LocalOfferwall.h"
#include "support/GameTest.h"
#include "support/PowerCut.h"

namespace lumi {
namespace {

struct OfferwallTest : GameTest {
    void LaunchQuietly() {
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(2.5);
    }

    static LocalOfferwall& Service() { return dynamic_cast<LocalOfferwall&>(Run::Get<OfferwallSdk>()); }
    static TapjoyOfferwall& Offerwall() { return TapjoyOfferwall::Instance(); }

    /// Makes every commit that holds a spend fail, as a full disk would.
    void RefuseSpendsOnDisk(bool refuse) {
        Sqlite file(folder.Path() / "preferences.db");
        file.Execute(refuse ? "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'OfferCoinsSpending' "
                              "BEGIN SELECT RAISE(FAIL, 'disk full'); END"
                            : "DROP TRIGGER full");
    }

    void CompleteOffer() {
        UIManager::Instance().ShowUI("Prefabs/FreeCoinsPanel");
        Tap("OffersButton", 1);
        Tap("AcceptButton", 1);
    }

    /// The next balance check offers the offer's 50 coins.
    void ExpectTheCoinsOffered() {
        Offerwall().UpdateRewardedBalance();
        ASSERT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/CoinsRewardPanel"); }, 2));
        Wait(1);
        EXPECT_TRUE(ShowsText("+50 coins"));
    }
};

TEST_F(OfferwallTest, PaysTheEarnedBalanceOnceNoDialogIsOpen) {
    LaunchQuietly();
    EXPECT_EQ(Offerwall().IsOfferwallReady(), 0);
    CompleteOffer();

    // The free-coins dialog is still open four seconds later, so the coins wait on the service.
    Wait(5);
    EXPECT_FALSE(IsOpen("Prefabs/CoinsRewardPanel"));
    Tap("CloseButton", 1);

    ASSERT_NO_FATAL_FAILURE(ExpectTheCoinsOffered());
    EXPECT_TRUE(ShowsText("OFFERS REWARD"));
    Tap("ClaimBtn", 1);

    // The balance is spent: another check opens nothing.
    Offerwall().UpdateRewardedBalance();
    Wait(1);
    EXPECT_FALSE(IsOpen("Prefabs/CoinsRewardPanel"));
}

TEST_F(OfferwallTest, CoinsThatTheServiceDidNotGiveUpAreNotPaid) {
    LaunchQuietly();
    Service().refusesSpends = true;
    CompleteOffer();
    Tap("CloseButton", 5);
    for (int check = 0; check < 2; ++check) {
        Offerwall().UpdateRewardedBalance();
        Wait(1);
        EXPECT_FALSE(IsOpen("Prefabs/CoinsRewardPanel"));
    }

    // The balance stayed on the service, and is paid once the spend goes through.
    Service().refusesSpends = false;
    ExpectTheCoinsOffered();
}

// The service forgets the coins it gave up, so a spend that is not on the disk is not asked for.
TEST_F(OfferwallTest, ASpendThatCannotBeSavedIsNotAskedForAndAKilledGameLosesNoCoins) {
    PlayUntilKilled([this] {
        LaunchQuietly();
        CompleteOffer();
        RefuseSpendsOnDisk(true);
        KillAfterWrite("offerwall.json");
        Tap("CloseButton", 1);
        Offerwall().UpdateRewardedBalance();
        Wait(2);
        KillNow();
    });

    RefuseSpendsOnDisk(false);
    LaunchQuietly();
    ExpectTheCoinsOffered();
}

// A spend is on the disk itself before the service hears of it: a power cut as the service takes the coins keeps them
// owed.
TEST_F(OfferwallTest, APowerCutAsTheServiceTakesTheCoinsKeepsThemOwed) {
    LaunchQuietly();
    PlayUntilKilled([this] {
        PowerCut power;
        LaunchQuietly();
        CompleteOffer();
        Run::Provide(std::make_shared<WriteWatch>(WriteWatch{[&power](std::string_view what) {
            if (what == "offerwall.json" && Prefs().HasKey("OfferCoinsSpending")) {
                if (!power.Cut()) _exit(5);
                KillNow();
            }
        }}));
        Tap("CloseButton", 1);
        Offerwall().UpdateRewardedBalance();
        Wait(2);
    });

    LaunchQuietly();
    ExpectTheCoinsOffered();
}

TEST_F(OfferwallTest, WithoutAConnectionTheFreeCoinsDialogSaysSo) {
    options.settings.online = false;
    LaunchQuietly();
    EXPECT_EQ(Offerwall().IsOfferwallReady(), 3);
    UIManager::Instance().ShowUI("Prefabs/FreeCoinsPanel");
    Tap("OffersButton", 0.2);
    EXPECT_TRUE(ShowsText("Connect to server failed."));
}

}  // namespace
}  // namespace lumi
