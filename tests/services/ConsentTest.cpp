#include "services/consent/GDPRConsent.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "sdk/AdsSdk.h"
#include "sdk/local/LocalAds.h"
#include "services/consent/GDPRDialog.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

TEST(GDPRConsent, ReadsTheRegionFromTheReplyText) {
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"is_request_in_eea_or_unknown":true})", true},
        {R"({"is_request_in_eea_or_unknown":   true, "x": 1})", true},
        {R"({"is_request_in_eea_or_unknown":false})", false},
        {R"({"is_request_in_eea_or_unknown": True})", false},
        {R"({"is_request_in_eea_or_unknown":)", false},
        {R"({"other":true})", false},
        {"", false},
    };
    for (const auto& [reply, inRegion] : cases) EXPECT_EQ(GDPRConsent::IsInRegion(reply), inRegion) << reply;
}

struct ConsentTest : GameTest {
    ConsentTest() { options.settings.consentRegion = true; }

    /// Stays on the loading screen, whose routing goes to empty scenes.
    void LaunchQuietly() {
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
    }

    static bool AdsHaveConsent() { return dynamic_cast<LocalAds&>(Run::Get<AdsSdk>()).HasUserConsent(); }
};

TEST_F(ConsentTest, InTheRegionTheQuestionStaysOpenUntilThePlayerConfirms) {
    LaunchQuietly();
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(GDPRDialog::kPath); }, 3));
    Script().Back();  // The back key does not end it.
    Wait(0.5);
    EXPECT_TRUE(IsOpen(GDPRDialog::kPath));

    // Quitting before confirming asks again at the next start.
    LaunchQuietly();
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(GDPRDialog::kPath); }, 3));
    EXPECT_EQ(Prefs().GetInt("GDPRUnknowState", 1), 1);
    EXPECT_FALSE(Prefs().HasKey("GDPR"));

    // The box starts unticked; the player ticks it and thinks better of it.
    EXPECT_FALSE(Shows("FillObj"));
    Tap("ChangeConsentButton");
    EXPECT_TRUE(Shows("FillObj"));
    Tap("ChangeConsentButton");
    Tap("ConfirmButton", 1);
    EXPECT_FALSE(IsOpen(GDPRDialog::kPath));
    EXPECT_EQ(Prefs().GetInt("gdpr", 1), 0);
    EXPECT_EQ(Prefs().GetInt("GDPRUnknowState", 1), 0);
    EXPECT_FALSE(AdsHaveConsent());

    // Answered for good, and handed to the ads at every start.
    LaunchQuietly();
    Wait(1);
    EXPECT_FALSE(IsOpen(GDPRDialog::kPath));
    EXPECT_FALSE(AdsHaveConsent());
}

TEST_F(ConsentTest, OutsideTheRegionThePlayerConsentsWithoutBeingAsked) {
    options.settings.consentRegion = false;
    LaunchQuietly();
    Wait(1);
    EXPECT_FALSE(IsOpen(GDPRDialog::kPath));
    EXPECT_EQ(Prefs().GetInt("GDPRUnknowState", 1), 0);
    EXPECT_EQ(Prefs().GetInt("GDPR"), 1);
    EXPECT_TRUE(AdsHaveConsent());
}

}  // namespace
}  // namespace lumi
