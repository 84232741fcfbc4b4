#include "engine/core/Log.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "play/SocialTest.h"
#include "server/GameServer.h"
#include "services/social/FacebookLogin.h"
#include "services/social/FacebookLoginPanel.h"
#include "support/Contrast.h"

namespace lumi {
namespace {

class SocialLoginTest : public SocialTest {
protected:
    void AcceptSheet() {
        ASSERT_TRUE(WaitUntil([this] { return Shows("StandInLogin/Card/AcceptButton"); }));
        Tap("StandInLogin/Card/AcceptButton", 0.5);
    }
};

TEST_F(SocialLoginTest, TheFirstLoginThroughTheOfferPaysOnceAndALogoutUndoesIt) {
    StartAtProfile();
    const int coins = Player().Money();
    Tap("FacebookLoginBtn");
    ASSERT_TRUE(IsOpen(FacebookLoginPanel::kPath));
    Tap("LoginButton", 0.1);
    AcceptSheet();
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "LoadFacebook"; }, 2));
    EXPECT_EQ(Player().Money(), coins + FacebookLoginPanel::kReward);
    EXPECT_EQ(Player().Name(), "Robin Tester");
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(PlayerPrefsUtil::GetString(FacebookLogin::KeyFbFriendsId), "1001,1002,1003,1004");
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture), 1);
    Wait(1);
    EXPECT_EQ(ActiveSceneName(), "LoadFacebook");
    Wait(1.5);
    EXPECT_EQ(ActiveSceneName(), "Home");

    // The picture has come from the stand-in server by now; a logout takes it away again.
    Tap("UserBtn", 1.5);
    EXPECT_EQ(TextOf("FacebookLoginBtn/Text"), "Logout with Facebook");
    EXPECT_TRUE(Player().FacebookPicture());
    Tap("FacebookLoginBtn");
    EXPECT_EQ(TextOf("FacebookLoginBtn/Text"), "Login with Facebook");
    EXPECT_FALSE(Player().FacebookPicture());
    EXPECT_TRUE(FacebookLogin::FacebookInfo().empty());
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture), 0);

    // The reward is spent: the next login comes straight from the profile and pays nothing.
    Tap("FacebookLoginBtn");
    EXPECT_FALSE(IsOpen(FacebookLoginPanel::kPath));
    AcceptSheet();
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "LoadFacebook"; }, 2));
    EXPECT_EQ(Player().Money(), coins + FacebookLoginPanel::kReward);
}

TEST_F(SocialLoginTest, AFailingOrCancelledLoginChangesNothing) {
    StartAtProfile();
    const int coins = Player().Money();
    const std::string name = Player().Name();
    Tap("FacebookLoginBtn");

    Social().fails = true;
    Tap("LoginButton", 1);
    EXPECT_FALSE(Shows("StandInLogin"));
    Social().fails = false;
    // The network's analytics share the failure.
    EXPECT_THAT(TakeLoggedErrors(), testing::Each(testing::HasSubstr("social service")));

    Tap("LoginButton");
    ASSERT_TRUE(WaitUntil([this] { return Shows("StandInLogin/Card/DismissButton"); }));
    Tap("StandInLogin/Card/DismissButton", 1);

    EXPECT_FALSE(FacebookLogin::isFBLoggedIn());
    EXPECT_EQ(Player().Money(), coins);
    EXPECT_EQ(Player().Name(), name);
    EXPECT_TRUE(IsOpen(FacebookLoginPanel::kPath));
    EXPECT_NE(PlayerPrefsUtil::GetInt(GameDefine::FacebookReward), 1);
}

// Offline, the login offer's button says why it logs nobody in.
TEST_F(SocialLoginTest, ALoginOfflineSaysWhyItDoesNothing) {
    options.settings.online = false;
    for (const auto& [width, height] : kLookSizes) {
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        StartAtProfile();
        Tap("FacebookLoginBtn");
        Tap("LoginButton", 0.5);
        const std::string where = fmt::format("{}x{}", width, height);
        EXPECT_TRUE(ShowsText(GameDefine::NoServerNotification)) << where;
        EXPECT_FALSE(FacebookLogin::isFBLoggedIn()) << where;
        EXPECT_TRUE(IsOpen(FacebookLoginPanel::kPath)) << where;
        Quit();
    }
}

TEST_F(SocialLoginTest, ALoginThatAnswersAfterTheOfferHasClosedStillPays) {
    StartAtProfile();
    const int coins = Player().Money();
    Tap("FacebookLoginBtn");
    Social().Stall();
    Tap("LoginButton");
    Tap("CloseButton", 1);
    EXPECT_FALSE(IsOpen(FacebookLoginPanel::kPath));
    Social().Resume();
    AcceptSheet();
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "LoadFacebook"; }, 2));
    EXPECT_EQ(Player().Money(), coins + FacebookLoginPanel::kReward);

    // A profile that cannot be fetched keeps the name the player had; the login itself holds.
    Quit();
    options.prepare = [] { Run::Get<LocalSocial>().profile = R"({"id": "1000", "name": {"x": 1}})"; };
    StartAtProfile();
    EXPECT_TRUE(FacebookLogin::isFBLoggedIn());
    EXPECT_EQ(Player().Name(), "Robin Tester");
    EXPECT_EQ(TextOf("FacebookLoginBtn/Text"), "Logout with Facebook");
}

// The login and its reward go together: a game killed as the network keeps the login pays the reward at its next
// start, and only then, and takes the account's name and picture as the login would have.
TEST_F(SocialLoginTest, AGameKilledAsTheLoginIsKeptPaysTheRewardOnceAtItsNextStart) {
    StartAtProfile();
    const int coins = Player().Money();
    PlayUntilKilled([this] {
        options.prepare = [] { KillAfterWrite("social.json"); };
        StartAtProfile();
        Tap("FacebookLoginBtn");
        Tap("LoginButton", 0.1);
        AcceptSheet();
        Wait(2);
    });
    options.prepare = {};

    for (int start = 0; start < 2; ++start) {
        StartAtProfile();
        EXPECT_TRUE(FacebookLogin::isFBLoggedIn());
        EXPECT_EQ(Player().Money(), coins + FacebookLoginPanel::kReward);
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::FacebookReward), 1);
        EXPECT_EQ(Player().Name(), "Robin Tester");
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture), 1);
    }
}

// On a server that players share, each has a stand-in account of their own, kept with their save: a second player's
// login takes neither the first one's link nor their progress.
TEST_F(SocialLoginTest, EachPlayerLogsInToAnAccountOfTheirOwn) {
    const TempFolder serverFolder;
    const server::GameServer server({.database = serverFolder.Path() / "players.db", .salt = options.settings.salt});
    options.settings.serverUrl = server.BaseUrl();
    const auto logIn = [&](int level) {
        StartAtLevel(level);
        Tap("UserBtn", 1.5);
        Tap("FacebookLoginBtn");
        Tap("LoginButton", 0.1);
        AcceptSheet();
        EXPECT_TRUE(WaitUntil([] { return ActiveSceneName() == "Home"; }, 5));
        return std::pair{Player().UID(), Social().AccountId()};
    };
    const auto [firstUid, firstAccount] = logIn(80);
    Quit();
    const TempFolder second;
    options.dataDir = second.Path();
    const auto [secondUid, secondAccount] = logIn(5);
    EXPECT_NE(secondAccount, firstAccount);
    EXPECT_EQ(Player().CurrentLevelNumber(), 5);
    Quit();
    {
        server::PlayerStore store(serverFolder.Path() / "players.db", Sqlite::Mode::ReadOnly);
        EXPECT_EQ(store.Find(firstUid)->socialId, firstAccount);
        EXPECT_EQ(store.Find(secondUid)->socialId, secondAccount);
        EXPECT_EQ(store.Find(secondUid)->level, 5);
    }

    // The first player comes back to the same account, after a logout too.
    options.dataDir = folder.Path();
    StartAtProfile();
    Tap("FacebookLoginBtn");
    EXPECT_EQ(TextOf("FacebookLoginBtn/Text"), "Login with Facebook");
    Tap("FacebookLoginBtn");
    AcceptSheet();
    EXPECT_EQ(Social().AccountId(), firstAccount);
}

TEST_F(SocialLoginTest, EachStartAsksForTheProfileAgainAndSendsItToTheServer) {
    StartAtProfile();
    Tap("FacebookLoginBtn");
    Tap("LoginButton", 0.1);
    AcceptSheet();
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "Home"; }, 5));
    const int uid = Player().UID();
    Quit();
    {
        server::PlayerStore store(folder.Path() / "server.db");
        server::Player player = store.Find(uid).value();
        player.socialPicture.clear();
        store.Save(player);
    }

    Start();
    Wait(2);
    EXPECT_THAT(server::PlayerStore(folder.Path() / "server.db").Find(uid)->socialPicture,
                testing::HasSubstr("/" + Social().AccountId() + "/picture"));
}

}  // namespace
}  // namespace lumi
