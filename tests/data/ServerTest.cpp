#include "server/GameServer.h"

#include "data/net/NetModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/scene/Scene.h"
#include "frame/bus/EventManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

/// Players, each in a folder of their own, on one shared server that outlives their games.
struct ServerTest : GameTest {
    ServerTest() : server({.database = serverFolder.Path() / "players.db", .salt = options.settings.salt}) {
        options.settings.serverUrl = server.BaseUrl();
    }

    /// Starts the game of a new player, and logs them in.
    void StartPlayer(TempFolder& home) {
        Quit();
        options.dataDir = home.Path();
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        NetModule::Instance().Login();
        ASSERT_TRUE(WaitUntil([] { return NetModule::Instance().IsLogin(); }, 5));
    }

    /// The rows of a rank list fresh from the server.
    std::vector<RankData> FetchRanks(RankType type) {
        std::vector<RankData> rows;
        Listen(EventName::UI_EVENT_REFRESH_RANKLIST, &PlayerDataModule::Instance(),
               [&](const EventInfo& info) { rows = info.Value.As<RankListData>().rank_list; });
        NetModule::Instance().LoadRankList(type);
        EXPECT_TRUE(WaitUntil([&] { return !rows.empty(); }, 5));
        return rows;
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    TempFolder serverFolder;
    server::GameServer server;
    TempFolder second;
};

TEST_F(ServerTest, TwoPlayersOnOneServerSeeEachOthersScores) {
    StartPlayer(folder);
    Player().SetName("Ada");
    Player().AddIntelligenceNum(500);
    NetModule::Instance().UploadNameHeadUrl();
    NetModule::Instance().UploadScore();
    Wait(1);
    const int firstUid = Player().UID();

    StartPlayer(second);
    Player().SetName("Bo");
    Player().AddIntelligenceNum(120);
    NetModule::Instance().UploadNameHeadUrl();
    NetModule::Instance().UploadScore();
    Wait(1);
    EXPECT_NE(Player().UID(), firstUid);

    for (const RankType type : {RankType::AllRank, RankType::WeekRank}) {
        const auto rows = FetchRanks(type);
        ASSERT_GE(rows.size(), 2u) << NameOf(type);
        EXPECT_EQ(rows[0].name, "Ada");
        EXPECT_EQ(rows[0].score, 500);
        EXPECT_EQ(rows[1].name, "Bo");
    }

    // The first player comes back to the same account, and sees the second.
    StartPlayer(folder);
    EXPECT_EQ(Player().UID(), firstUid);
    const auto rows = FetchRanks(RankType::AllRank);
    EXPECT_TRUE(std::ranges::any_of(rows, [](const RankData& row) { return row.name == "Bo" && row.score == 120; }));
}

}  // namespace
}  // namespace lumi
