/*
 * Opens the sale dialog and the thanks panel for a number of products and compares where their
 * blocks stand. Offer and Thanks build each dialog's parameters, Open shows it and collects the
 * positions, and ExpectBlocks compares them. A block missing from the expected value has to be
 * hidden, so each case also checks what must not appear.
 */
#include "economy/purchase/PurchaseManager.h"
#include "engine/platform/Clock.h"
#include "frame/dialogs/UIManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

/// Where an offer's blocks stand: each shown one by its anchored position, the hidden ones absent.
struct Blocks {
    std::optional<Vector2> coin, hint, bullseye, rocket;
};

struct SaleLayoutTest : GameTest {
    void SetUp() override { Launch(); }

    Blocks Open(const std::string& path, const Params& params) {
        // Both dialogs use the same block names, so one left open could be measured by mistake.
        UIManager::Instance().CloseAllUI();
        UIManager::Instance().ShowUI(path, params);
        Wait(0.1);
        const auto place = [&](std::string_view name) -> std::optional<Vector2> {
            const auto nodes = FindAll(name);
            if (nodes.empty()) return std::nullopt;
            return nodes.back()->AnchoredPosition();
        };
        return {place("CoinRect"), place("HintObj"), place("BullseyeObj"), place("RocketObj")};
    }
    Blocks Offer(const std::string& id) {
        return Open("Prefabs/SaleDialog", {SaleTimeData{id, LocalNow().AddHours(5)}});
    }
    Blocks Thanks(const std::string& id) {
        // The panel takes the product's details, not its id, so the id has to be one that is sold.
        return Open("Prefabs/PurchaseSuccessPanel", {*PurchaseManager::Instance().GetSaleInfo(id)});
    }
};

void ExpectBlocks(const Blocks& actual, const Blocks& expected) {
    const auto same = [](const char* name, const std::optional<Vector2>& a, const std::optional<Vector2>& e) {
        // Inside the lambda a failed ASSERT leaves only this comparison, and the other blocks are
        // still checked. It also keeps the expected value from being read when it is empty.
        ASSERT_EQ(a.has_value(), e.has_value()) << name;
        if (a) {
            EXPECT_EQ(*a, *e) << name;
        }
    };
    same("coin", actual.coin, expected.coin);
    same("hint", actual.hint, expected.hint);
    same("bullseye", actual.bullseye, expected.bullseye);
    same("rocket", actual.rocket, expected.rocket);
}

TEST_F(SaleLayoutTest, AnOfferLaysOutItsBlocksByWhatItHolds) {
    // Coins only; one prop; two props; coins and two props.
    ExpectBlocks(Offer("limit_offer_1"), {.coin = Vector2{140, 0}});
    ExpectBlocks(Offer("limit_offer_8"), {.rocket = Vector2{140, 0}});
    EXPECT_EQ(Find("RocketObj/Icon").AnchoredPosition(), Vector2(7.8f, 0));
    // Two blocks share a column, 138 apart. The thanks panel keeps that distance around another
    // centre.
    ExpectBlocks(Offer("limit_offer_3"), {.hint = Vector2{140, 71}, .bullseye = Vector2{140, -67}});
    // With three blocks the coins stand above and the two props side by side below.
    ExpectBlocks(Offer("limit_offer_6"),
                 {.coin = Vector2{126, -121}, .hint = Vector2{96, -261}, .bullseye = Vector2{313, -263}});
    ExpectBlocks(Offer("limit_offer_4"), {.coin = Vector2{140, 71}, .rocket = Vector2{140, -67}});
}

TEST_F(SaleLayoutTest, TheThanksLayOutWhatWasBought) {
    ExpectBlocks(Thanks("coin_package_1"), {.coin = Vector2{160, 40}});
    ExpectBlocks(Thanks("limit_offer_2"), {.hint = Vector2{160, 40}});
    ExpectBlocks(Thanks("limit_offer_3"), {.hint = Vector2{160, 87}, .bullseye = Vector2{160, -51}});
    // Neither removing ads nor the pass has any of the four blocks; their dialogs are checked by
    // other nodes.
    ExpectBlocks(Thanks("remove_ads_new"), {});
    EXPECT_EQ(Find("ProductContent").AnchoredPosition(), Vector2(10, 10));
    ExpectBlocks(Thanks("word_pass"), {});
    EXPECT_TRUE(Shows("PassText"));
}

}  // namespace
}  // namespace lumi
