/*
 * Taps through the settings panel and the score prompt, then checks what each leaves behind in the
 * stored preferences, the ads state and the addresses the device was asked to open.
 */
#include "engine/core/Run.h"
#include "engine/platform/Device.h"
#include "frame/audio/SettingModule.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "sdk/local/LocalStore.h"
#include "services/ads/AdsWrapper.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct SettingsTest : GameTest {};

TEST_F(SettingsTest, TheSwitchesTakeEffectAndARestoreBringsBackNoAdsButNoGoods) {
    StartAtLevel(30);
    Tap("SettingBtn", 1);
    ASSERT_TRUE(IsOpen("Prefabs/SettingPanel"));
    EXPECT_FALSE(Shows("VibratewitchRow"));
    Tap("MusicSwitch", 0.5);
    EXPECT_FALSE(SettingModule::Instance().AudioMusicState());

    // Bought on another installation: the store remembers it, the game does not.
    Run::Get<LocalStore>().Purchase("remove_ads_new", "shop", {});
    Wait(0.5);
    Tap("AcceptButton", 1);
    // Confirming each pending transaction leaves none waiting to be delivered, so it is the
    // restore that has to bring the purchase back.
    for (const auto& transaction : Run::Get<LocalStore>().Pending()) Run::Get<LocalStore>().Confirm(transaction.id);
    // Read just before the restore, so that coins or a history entry added by it would show.
    const int coins = PlayerPrefsUtil::GetInt("PlayerMoney");
    const std::string history = PlayerPrefsUtil::GetString("PurchaseDataList");
    Tap("RestoreBtn", 1);
    EXPECT_TRUE(AdsWrapper::AdsAreRemoved());
    EXPECT_EQ(PlayerPrefsUtil::GetInt("PlayerMoney"), coins);
    EXPECT_EQ(PlayerPrefsUtil::GetString("PurchaseDataList"), history);
    Tap("CloseBtn", 1);
    EXPECT_FALSE(IsOpen("Prefabs/SettingPanel"));
}

TEST_F(SettingsTest, ThreeStarsAskForFeedbackAndEndThePrompts) {
    StartAtLevel(30);
    UIManager::Instance().ShowUI("Prefabs/GuideScorePanel");
    Wait(1);
    Tap("StarBtn3", 0.3);
    // The third star was tapped, so the fourth must stay unlit.
    EXPECT_FALSE(Shows("StarBtn4/Star"));
    Tap("OkBtn", 1);
    EXPECT_FALSE(IsOpen("Prefabs/GuideScorePanel"));
    EXPECT_TRUE(GameDefine::IsGuideScoreSuccess.Get());
    // The feedback is a mail to write, and exactly one address is opened for it.
    ASSERT_EQ(ThisDevice().openedUrls.size(), 1u);
    EXPECT_THAT(ThisDevice().openedUrls[0], testing::StartsWith("mailto:"));
}

}  // namespace
}  // namespace lumi
