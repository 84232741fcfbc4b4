/*
 * Exercises the coin counter, the prop buttons and the points counter as live widgets, stepping
 * time to catch what their labels show before, during and after an animation. The player's totals
 * change first and the labels catch up, so the two are checked separately. Flights start from an
 * event or a direct call, and sounds are counted to tell how many items arrived.
 */
#include "crossword/widgets/Iridel.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "support/PlayWidgetTest.h"

namespace lumi {
namespace {

using PlayWidgetsTest = PlayWidgetTest;

std::string Shown(const MoneyButton& counter) {
    return counter.CoinText->GetText();
}

TEST_F(PlayWidgetsTest, ACoinCounterCountsUpOnlyGainsAboveTwentyAndStopsAtFiveNines) {
    auto& counter = Place(MakeMoneyButton, "Counter");
    SetMoney(1000);
    Wait(1.1);
    EXPECT_EQ(Shown(counter), "1000");
    // A gain of exactly 20 shows at once; the gain of 21 below starts from the old number and
    // takes about a second.
    SetMoney(1020);
    EXPECT_EQ(Shown(counter), "1020");
    SetMoney(1041);
    EXPECT_EQ(Shown(counter), "1020");
    Wait(0.5);
    EXPECT_GT(ParseInt(Shown(counter)).value(), 1020);
    EXPECT_LT(ParseInt(Shown(counter)).value(), 1041);
    Wait(0.6);
    EXPECT_EQ(Shown(counter), "1041");

    SetMoney(99999);
    Wait(1.1);
    EXPECT_EQ(Shown(counter), "99999");
    // Both totals above the limit show as 99999, and the fall to 99000 needs no count.
    for (const int money : {100000, 250000, 99000}) {
        SetMoney(money);
        EXPECT_EQ(Shown(counter), MoneyButton::GetMoneyStr(money));
    }
    EXPECT_EQ(MoneyButton::GetMoneyStr(250000), "99999");
}

TEST_F(PlayWidgetsTest, FlyingCoinsAreCreditedOnceAndFlownByTheCounterInFront) {
    auto& scene = Place(MakeMoneyButton, "SceneCounter");
    auto& shop = Place(MakeMoneyButton, "ShopCounter");
    SetMoney(1000);
    Wait(1.1);
    TimesPlayed("coin_collect");

    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{.coin = 500, .place = "Test"});
    // The player is credited when the event is raised; the labels wait for the first coin, which
    // lands between 0.85 and 0.95 seconds.
    EXPECT_EQ(Player().Money(), 1500);
    Wait(0.85);
    EXPECT_EQ(Shown(scene), "1000");
    EXPECT_EQ(Shown(shop), "1000");
    Wait(0.1);
    EXPECT_NE(Shown(shop), "1000");
    Wait(1.2);
    EXPECT_EQ(Shown(scene), "1500");
    EXPECT_EQ(Shown(shop), "1500");
    EXPECT_EQ(TimesPlayed("coin_collect"), 8);
    EXPECT_EQ(Player().Money(), 1500);

    // One coin for coins credited already: the label follows as it lands.
    Player().UpdateMoney(5, ResourceType::Reward, false, "Test");
    int landed = 0;
    shop.StartCoinAnimation({0, -2}, {&shop, [&] { ++landed; }}, 1, 0.6f);
    // Money is 1505 already, yet the label holds 1500 until the coin lands. A gain of 5 then shows
    // in one step.
    Wait(0.95);
    EXPECT_EQ(Shown(shop), "1500");
    Wait(0.1);
    EXPECT_EQ(Shown(shop), "1505");
    EXPECT_EQ(landed, 1);

    // A sender that has paid already.
    Player().UpdateMoney(30, ResourceType::Reward, false, "Test");
    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{.coin = 30, .place = "Test", .addCoin = false});
    Wait(2);
    // This is 1505 + 30. Crediting the event as well would give 1565.
    EXPECT_EQ(Player().Money(), 1535);
    EXPECT_EQ(Shown(scene), "1535");
    EXPECT_EQ(Shown(shop), "1535");
}

TEST_F(PlayWidgetsTest, APropButtonPaysWithAPropOrCoinsOrElseOpensTheShop) {
    // allowed is the answer of the button's first callback, used tells whether its second one ran,
    // and wanted whether the shop opened.
    struct Case {
        PropType prop;
        int owned, coins;
        bool allowed;
        int coinsAfter, ownedAfter;
        bool used, wanted;
    };
    using enum PropType;
    // RandomHint costs 100 coins, or one prop when two are owned. RocketHint costs more than 250,
    // so the shop opens. CustomHint runs its use without taking coins at the tap. A refused use
    // spends nothing and opens no shop.
    const Case cases[] = {
        {RandomHint, 0, 150, true, 50, 0, true, false},    {RocketHint, 0, 250, true, 250, 0, false, true},
        {CustomHint, 0, 260, true, 260, 0, true, false},   {RandomHint, 2, 0, true, 0, 1, true, false},
        {RocketHint, 0, 900, false, 900, 0, false, false},
    };
    // A stand-in for the shop, whose own tests are elsewhere.
    RegisterTemplate("Prefabs/ShopPanel", [](Node& root) { root.Add<UIBase>(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.prop) + " " + std::to_string(c.owned) + " " + std::to_string(c.coins));
        auto& button = Place(MakePropButton, "Prop", c.prop);
        const int have = Player().GetPropNum(c.prop);
        // The count carries over from earlier cases, so it is topped up or spent down to exactly
        // owned.
        if (have < c.owned)
            Player().AddPropNum(c.prop, ResourceType::Reward, AnalyticPropCart::Task, c.owned - have, true);
        if (have > c.owned) Player().UsePropNum(c.prop, ResourceType::Spend, "Test", have - c.owned);
        SetMoney(c.coins);
        const int wantedBefore = Player().GetWantPropNum(c.prop);
        int uses = 0;
        button.AddListener(c.prop, {&button, [&] { return c.allowed; }}, {&button, [&] { ++uses; }});
        EXPECT_EQ(button.m_PriceObj->ActiveSelf(), c.owned == 0);
        EXPECT_EQ(button.m_CountText->GetText(), std::to_string(c.owned));

        Tap("Prop/UseBtn");
        EXPECT_EQ(IsOpen("Prefabs/ShopPanel"), c.wanted);
        UIManager::Instance().CloseAllUI();
        EXPECT_EQ(Player().Money(), c.coinsAfter);
        EXPECT_EQ(Player().GetPropNum(c.prop), c.ownedAfter);
        EXPECT_EQ(button.m_CountText->GetText(), std::to_string(c.ownedAfter));
        EXPECT_EQ(uses, c.used ? 1 : 0);
        EXPECT_EQ(Player().GetWantPropNum(c.prop), wantedBefore + (c.wanted ? 1 : 0));
        // The next case places another Prop, and Tap looks it up by that name.
        button.GetNode().Parent()->Destroy();
        Wait(0.1);
    }
}

TEST_F(PlayWidgetsTest, GrantedPropsFlyIntoTheButtonBeforeItShowsTheirCount) {
    auto& button = Place(MakePropButton, "Prop", PropType::RocketHint);
    button.AddListener(PropType::RocketHint, {}, {});
    const int before = Player().GetPropNum(PropType::RocketHint);
    // The props are owned from here on, though the label keeps the old count until they start to
    // arrive. It then jumps by all three at once.
    Player().AddPropNum(PropType::RocketHint, ResourceType::Reward, AnalyticPropCart::Task, 3, false);
    int done = 0;
    TimesPlayed("coin_collect");
    button.StartAddAnimation({0, -2}, 3, {&button, [&] { ++done; }}, true);
    Wait(0.6);
    EXPECT_EQ(button.m_CountText->GetText(), std::to_string(before));
    Wait(0.1);
    EXPECT_EQ(button.m_CountText->GetText(), std::to_string(before + 3));
    EXPECT_EQ(done, 1);
    Wait(0.5);
    EXPECT_EQ(TimesPlayed("coin_collect"), 3);
}

TEST_F(PlayWidgetsTest, ThePointsCounterCountsToTheTotalAndSwellsWithTheLights) {
    auto& counter = Place(MakeIridel, "Points");
    counter.Init();
    EXPECT_FLOAT_EQ(counter.m_Rect->LocalScale().x, 0.001f);
    counter.Show();
    Wait(0.35);
    const int total = Player().IntelligenceNum();

    Player().AddIntelligenceNum(100);
    TimesPlayed("complete_number_up");
    // 100 points go up in 15 steps of 0.05 seconds, hence 0.75.
    EXPECT_FLOAT_EQ(counter.OldNumberUp(0.05f), 0.75f);
    // The count starts after 0.3 seconds and is about seven steps in by now. A step adds 6 or 7,
    // as 100 / 15 lies between them, which gives the bounds below.
    Wait(0.3 + 0.05 * 7 + 0.02);
    const int midway = ParseInt(counter.m_NumText->GetText()).value();
    EXPECT_GT(midway, total + 6 * 6);
    EXPECT_LT(midway, total + 8 * 7);
    Wait(0.6);
    EXPECT_EQ(counter.m_NumText->GetText(), std::to_string(total + 100));
    EXPECT_EQ(TimesPlayed("complete_number_up"), 15);
    Wait(1.5);

    // Each light adds 0.02 to the scale, up to 1.2: three give 1.06, and twelve stop short of
    // 1.24.
    for (const auto& [lights, swell] : {std::pair{3, 1.06f}, {12, 1.2f}}) {
        Player().AddIntelligenceNum(40);
        counter.UpdateNum(lights, 0.1f);
        Wait(lights * 0.1 - 0.01);
        EXPECT_NEAR(counter.m_Rect->LocalScale().x, swell, 0.01f);
        Wait(0.4);
        EXPECT_FLOAT_EQ(counter.m_Rect->LocalScale().x, 1);
        EXPECT_EQ(counter.m_NumText->GetText(), std::to_string(Player().IntelligenceNum()));
    }

    const Vector2 middle = counter.m_Rect->Position();
    for (int path = 0; path < 20; ++path) {
        const LightPath way = counter.GetRandomPath(middle.y - 3);
        // Paths end on a circle around the counter, in its upper half.
        EXPECT_NEAR(glm::distance(way.end, middle), 260.0f / 192, 1e-3f);
        EXPECT_GE(way.end.y, middle.y - 1e-4f);
    }
}

}  // namespace
}  // namespace lumi
