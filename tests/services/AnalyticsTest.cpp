/*
 * Checks how a report sent through AnalyticsManager reaches five back ends, and what shape it has
 * on arrival in each. The plain tests call static helpers directly and need no running game. The
 * fixture tests launch first, send through the manager, then read back what the local services
 * recorded, looked up by kind ("event", "design", "property") and by name. A service's fails flag
 * is set only around the call under test, so the reports after it go through normally again.
 */
#include "engine/core/Log.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FacebookPlatform.h"
#include "services/analytics/GameAnalyticPlatform.h"

namespace lumi {
namespace {

using Json = ServicesTest::Json;

// Numbers 0 to 140 make 141 members. The count catches a member added or dropped, and the sampled
// pairs catch a shift: one inserted after number 4 would move UserRevenueAll from 19 to 20.
TEST(AnalyticsEvents, KeepsEveryMemberAtItsNumber) {
    EXPECT_EQ(MemberNames(AnalyticsEvents{}).size(), 141u);
    const std::pair<int, std::string_view> members[] = {
        {0, "install_site"},          {4, "campain_name"},           {19, "UserRevenueAll"},
        {24, "FacebookDeepLink"},     {31, "Load_Scene_Show"},       {71, "Click_CrossGame_Close"},
        {132, "Task_GetDailyReward"}, {133, "Task_GetWeeklyReward"}, {138, "WordPass_Level_Up"},
        {140, "Will_Purchase_Event"},
    };
    for (const auto& [number, name] : members) EXPECT_EQ(NameOf(static_cast<AnalyticsEvents>(number)), name);
}

// An id is the event name followed by ":key_value" for each parameter used, in the order given. An
// id that would be too long yields nullopt instead of a shortened id.
TEST(GameAnalyticPlatform, FoldsTheFirstFiveParametersIntoAnIdOfAtMost63Characters) {
    // Seven parameters show the cut: f and g are left out of the expected id, and the event still
    // gets one.
    const ReportParameters seven{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}};
    const struct {
        std::string name;
        ReportParameters parameters;
        std::optional<std::string> id;
    } cases[] = {
        {"Click_Home_Setting", {}, "Click_Home_Setting"},
        {"Play_CrossGame_Level", {{"param", "12"}}, "Play_CrossGame_Level:param_12"},
        {"UserRevenueAll", RevenueParameters(0.0123), "UserRevenueAll:currency_USD:value_0.0123"},
        {"E", seven, "E:a_1:b_2:c_3:d_4:e_5"},
        {"Big", {{"n", std::int64_t{1} << 40}}, "Big:n_1099511627776"},
        {std::string(55, 'x'), {{"param", "1"}}, std::string(55, 'x') + ":param_1"},
        {std::string(56, 'x'), {{"param", "1"}}, std::nullopt},
    };
    // The x cases sit on either side of the limit. ":param_1" adds 8 characters, so a name of 55
    // gives exactly 63 and passes, while 56 gives 64 and has no id. The value 1 << 40 does not fit
    // in 32 bits, so it shows that a 64-bit integer is written whole.
    for (const auto& [name, parameters, id] : cases) {
        EXPECT_EQ(GameAnalyticPlatform::DesignEventId(name, parameters), id) << name;
    }
}

// A pair counts only if it has exactly one equals sign, so "bad" and "b==3" are dropped while
// their neighbours stay. Of a repeated key the first value wins, hence a is 1 and not 2. A second
// question mark voids the whole query, and "%20" comes through as written.
TEST(FacebookPlatform, ReadsTheQueryOfADeepLinkWithoutDecodingIt) {
    const std::pair<std::string_view, ReportParameters> cases[] = {
        {"https://lumivane.example/open?campaign=a&from=b&bad", {{"campaign", "a"}, {"from", "b"}}},
        {"https://lumivane.example/open", {}},
        {"https://lumivane.example/open?a=1?b=2", {}},
        {"https://lumivane.example/open?a=1&a=2&b==3&c=%20", {{"a", "1"}, {"c", "%20"}}},
        {"?", {}},
    };
    for (const auto& [url, parameters] : cases) EXPECT_EQ(FacebookPlatform::QueryParameters(url), parameters) << url;
}

struct AnalyticsTest : ServicesTest {
    static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }
};

// Events and user properties differ on failure. An event is still delivered to the other four back
// ends, and the failure costs one logged error. A user property is abandoned at the back end that
// fails, so those later in the order miss it.
TEST_F(AnalyticsTest, AFailingBackEndCostsOnlyItsOwnCopyExceptOfTheUserProperties) {
    LaunchQuietly(2);
    Mobile().fails = true;
    Analytics().SendEvent(AnalyticsEvents::Click_Home_Setting);
    Mobile().fails = false;
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
    EXPECT_EQ(Count(Names(Engine(), "event"), "Click_Home_Setting"), 1);
    EXPECT_EQ(Count(Names(Mobile(), "event"), "Click_Home_Setting"), 0);
    EXPECT_EQ(Count(Names(Social(), "event"), "Click_Home_Setting"), 1);
    EXPECT_EQ(Count(Names(App(), "event"), "Click_Home_Setting"), 1);
    EXPECT_EQ(Count(Names(GameAnalytics(), "design"), "Click_Home_Setting"), 1);

    // A user property stops at the failing back end: the one before has it, the one after does not.
    Social().fails = true;
    // Social fails here, between Mobile and App in the order, which is why Mobile is checked for
    // the value and App for its absence.
    Analytics().UserProperty(AnalyticsEvents::Good_User_Event, "store");
    Social().fails = false;
    // One error again, not two: the check above already took the error from the event.
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
    EXPECT_EQ(LastValues(Mobile(), "property", "Good_User_Event"), Json({{"value", "store"}}));
    EXPECT_EQ(Count(Names(App(), "property"), "Good_User_Event"), 0);
    // Sent again with nothing failing, the same property reaches App, so its absence above came
    // from the failure and not from App itself.
    Analytics().UserProperty(AnalyticsEvents::Good_User_Event, "store");
    EXPECT_EQ(LastValues(App(), "property", "Good_User_Event"), Json({{"value", "store"}}));
}

// Sends single reports and compares what each service recorded. The comparisons cover types as
// well as values: the revenue is the number 0.0123 for App and Engine, but the text "0.0123" for
// Mobile.
TEST_F(AnalyticsTest, EachBackEndShapesTheSameReportForItsService) {
    LaunchQuietly(2);
    Analytics().SendEvent(AnalyticsEvents::UserRevenueAll, RevenueParameters(0.0123));
    EXPECT_EQ(Count(Names(GameAnalytics(), "design"), "UserRevenueAll:currency_USD:value_0.0123"), 1);
    EXPECT_EQ(LastValues(App(), "event", "UserRevenueAll"), Json({{"currency", "USD"}, {"value", 0.0123}}));
    EXPECT_EQ(LastValues(Mobile(), "event", "UserRevenueAll"), Json({{"currency", "USD"}, {"value", "0.0123"}}));
    EXPECT_EQ(LastValues(Engine(), "event", "UserRevenueAll"), Json({{"currency", "USD"}, {"value", 0.0123}}));

    // The app-analytics service takes 64-bit integers and doubles as numbers, and all else as text.
    Analytics().SendEvent("Counts", {{"small", 3}, {"big", std::int64_t{4}}});
    EXPECT_EQ(LastValues(App(), "event", "Counts"), Json({{"small", "3"}, {"big", 4}}));

    // Social receives this event under a standard Facebook name in place of its own, while the
    // other four keep MediumIAP.
    Analytics().SendIAPLevelEvent(AnalyticsEvents::MediumIAP);
    EXPECT_THAT(Names(Social(), "event"), testing::Contains("fb_mobile_complete_registration"));
    EXPECT_THAT(Names(Social(), "event"), testing::Not(testing::Contains("MediumIAP")));
    for (LocalReporter* service : std::initializer_list<LocalReporter*>{&Engine(), &Mobile(), &App()}) {
        EXPECT_THAT(Names(*service, "event"), testing::Contains("MediumIAP"));
    }
    EXPECT_THAT(Names(GameAnalytics(), "design"), testing::Contains("MediumIAP"));

    // Steps that are not given arrive as empty strings, and without a score the record has no
    // score key at all, since the whole object is compared.
    Analytics().SendProgressionEvent(AnalyticStatus::Complete, "12");
    EXPECT_EQ(LastValues(GameAnalytics(), "progression", "Complete"),
              Json({{"step1", "12"}, {"step2", ""}, {"step3", ""}}));
    Analytics().SendProgressionEvent(AnalyticStatus::Start, "13", "", "", 7);
    EXPECT_EQ(LastValues(GameAnalytics(), "progression", "Start")["score"], 7);

    // The last two arguments land in different fields: "Reward" is App's type and GameAnalytics'
    // item_type, "AdReward" is App's cart and GameAnalytics' item_id.
    Analytics().EarnVirturalCurrency("Coin", 30, "Reward", "AdReward");
    EXPECT_EQ(LastValues(App(), "event", "earn_virtual_currency"),
              Json({{"virtual_currency_name", "Coin"}, {"value", 30}, {"cart", "AdReward"}, {"type", "Reward"}}));
    EXPECT_EQ(LastValues(GameAnalytics(), "resource", "Source"),
              Json({{"currency", "Coin"}, {"amount", 30}, {"item_type", "Reward"}, {"item_id", "AdReward"}}));
}

// Prices come in as floats, and 4.99f is really a little below 4.99. Multiplied by 100 and cut to
// an integer it would give 498, so the cents have to be rounded. The dollars must equal 499 /
// 100.0 as a double, which the float merely widened would not.
TEST_F(AnalyticsTest, APurchaseIsReportedInWholeCentsAndExactDollars) {
    LaunchQuietly(2);
    const std::pair<float, int> prices[] = {{4.99f, 499}, {1.99f, 199}, {0.99f, 99}, {9.99f, 999}, {19.99f, 1999}};
    for (const auto& [price, cents] : prices) {
        const std::string product = fmt::format("coin_package_{}", cents);
        Analytics().Purchase("T" + product, product, "Coins", price, "Shop");
        EXPECT_EQ(LastValues(GameAnalytics(), "business", product)["cents"], cents) << price;
        EXPECT_EQ(LastValues(Mobile(), "payment", product)["price"], cents / 100.0) << price;
    }
    // The latest purchase is the last of the prices, so this expectation depends on 19.99 staying
    // at the end of the list.
    EXPECT_EQ(LastValues(App(), "event", "purchase"), Json({{"item_id", "coin_package_1999"},
                                                            {"item_name", "Coins"},
                                                            {"price", 19.99},
                                                            {"currency", "USD"},
                                                            {"transaction_id", "Tcoin_package_1999"},
                                                            {"cart", "Shop"}}));
}

TEST_F(AnalyticsTest, ADeferredDeepLinkWithAQueryIsReportedEverywhere) {
    const std::pair<std::string, Json> links[] = {
        {"https://lumivane.example/open?campaign=a&from=b&bad", Json({{"campaign", "a"}, {"from", "b"}})},
        {"https://lumivane.example/open", Json()},
    };
    // Each link needs a fresh launch and an empty reports folder; otherwise the event from the
    // first link would still be found when the second, which has no query, expects none. The game
    // quits before the folder is removed, so no running game is still using it.
    for (const auto& [link, values] : links) {
        options.settings.deepLink = link;
        Quit();
        std::filesystem::remove_all(folder.Path() / "reports");
        LaunchQuietly(2);
        EXPECT_EQ(LastValues(Engine(), "event", "FacebookDeepLink"), values) << link;
        EXPECT_EQ(Count(Names(GameAnalytics(), "design"), "FacebookDeepLink:campaign_a:from_b"),
                  values.empty() ? 0 : 1);
    }
}

}  // namespace
}  // namespace lumi
