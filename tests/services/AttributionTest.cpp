/*
 * Feeds the game different attribution replies at launch and checks what it then keeps in the
 * preferences about the install's origin. The reply is set in the options before Launch, and the
 * results are read from the preferences after a short wait. The last test calls the network name
 * matching directly, without a game.
 */
#include "services/attribution/KochavaAttributionHandler.h"

#include "data/player/PlayerDataModule.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "services/attribution/SessionManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct AttributionTest : GameTest {
    // Home and CrossGame are replaced by empty scenes, so leaving the loading screen builds
    // nothing. The wait gives the reply time to be handled and stored.
    void LaunchWith(std::string attribution) {
        options.settings.attribution = std::move(attribution);
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(1);
    }

    // The fallback "(none)" tells a key that was never written from one holding an empty text.
    static std::string Stored(const char* key) { return Prefs().GetString(key, "(none)"); }
};

TEST_F(AttributionTest, StoresWhereTheInstallCameFrom) {
    struct Case {
        std::string text;
        std::string network, site, campaign, networkCampaign;
    };
    // Brackets nested 100,000 deep must not bring the game down. The reply counts as unreadable,
    // so even its network is given up and Organic is stored.
    const std::string deep(100'000, '[');
    const Case cases[] = {
        {R"({"network":"Other","site_id":)" + deep + std::string(deep.size(), ']') + "}", "Organic", "Organic",
         "Organic", "(none)"},
        {"not json, from Applovin - Android", "Applovin - Android", "Organic", "Organic", "(none)"},
        {R"({"network":"Facebook Ads","campaign_group_name":"Spring","site_id":"s1"})", "Facebook Ads", "s1", "Organic",
         "FB-Spring"},
        {R"({"network":"Google Adwords","site_id":"{\"campaign_name\":\"Autumn\"}","campaign":"c9"})", "Google Adwords",
         R"({"campaign_name":"Autumn"})", "c9", "Google-Autumn"},
        {R"({"network":"Other","original_request":"a=1&campaign_name=Winter&campaign_name=Late"})", "Other", "Organic",
         "Organic", "(none)"},
        {R"({"attribution": false})", "Organic", "Organic", "Organic", "(none)"},
    };
    // Starts each case as a new install. Otherwise the "Google-Autumn" stored by the fourth case
    // would still be there for the fifth, which expects no network campaign.
    for (const Case& expected : cases) {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
        LaunchWith(expected.text);
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(Stored(SessionManager::SessionInstallNetwork), expected.network);
        EXPECT_EQ(Stored(SessionManager::SessionInstallSite), expected.site);
        EXPECT_EQ(Stored(SessionManager::SessionKoCompaign), expected.campaign);
        EXPECT_EQ(Stored(SessionManager::SessionNetworkCampaign), expected.networkCampaign);
        EXPECT_EQ(Prefs().GetInt(SessionManager::AttrCache), 1);
        EXPECT_EQ(Stored(SessionManager::SessionPackage), "example.lumivane");
    }
}

TEST_F(AttributionTest, TheMarkerMakesThePlayerAPurchaser) {
    LaunchWith(R"({"network":"x","note":"VOUFTESSOMA"})");
    EXPECT_TRUE(PlayerDataModule::Instance().IsIAPUser());
}

// The order of testing decides, not the position in the text: Instagram comes first in the first
// sample, yet Unity wins. Matching heeds case, so "facebook" gets no prefix.
TEST(KochavaAttributionHandler, NamesTheCampaignPrefixByTheFirstNetworkTested) {
    EXPECT_EQ(KochavaAttributionHandler::NetworkPrefix("Instagram and UnityAds"), "Unity-");
    EXPECT_EQ(KochavaAttributionHandler::NetworkPrefix("via Restricted"), "FB-");
    EXPECT_EQ(KochavaAttributionHandler::NetworkPrefix("facebook"), "");
    EXPECT_EQ(KochavaAttributionHandler::NetworkLabel("TapJoy - iOS or Snapchat"), "Snapchat");
}

}  // namespace
}  // namespace lumi
