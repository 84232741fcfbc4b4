/*
 * Checks how Build merges a server reply with the player's data on the device into a sorted board,
 * and how LookAt and ShownName turn its rows into what is displayed. Row and Me make the two
 * inputs, and Uids reduces a board to its order. No game runs: the functions work on plain values,
 * and even the picture lookup is passed in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/rank/RankBoard.h"

namespace lumi::RankBoard {
namespace {

constexpr int kMe = 10;

// Puts the requested id into the result, so a test can tell whose picture a row received.
std::string Picture(std::string_view id) {
    return "pic/" + std::string(id);
}

RankData Row(int uid, int score, int rank = 0) {
    return {.uid = uid, .rank = rank, .score = score, .name = "p" + std::to_string(uid), .head_url = "head_1"};
}

Player Me(int score) {
    return {.uid = kMe, .score = score, .name = "Me", .headUrl = "head_3"};
}

std::vector<int> Uids(const Board& board) {
    std::vector<int> uids;
    for (const RankData& row : board.rows) uids.push_back(row.uid);
    return uids;
}

TEST(RankBoardTest, TheDeviceScoreTakesThePlayersPlace) {
    // The server's 50 gives way to the device's 80, which sorts between 90 and 60. The row with
    // score 0 is left out.
    const RankListData reply{{Row(1, 90, 1), Row(kMe, 50, 2), Row(2, 60, 3), Row(3, 0, 4)}, Row(kMe, 50, 2), "AllRank"};
    const Board board = Build(reply, RankType::AllRank, Me(80), Picture);
    EXPECT_THAT(Uids(board), testing::ElementsAre(1, kMe, 2));
    EXPECT_EQ(board.rows[1].score, 80);
    EXPECT_EQ(board.rows[1].name, "Me");
    EXPECT_EQ(board.rows[1].current_head_url, "");
    EXPECT_EQ(board.selfIndex, 1);

    // With nothing on the device the server's row stays, and the fixed row keeps the server's place.
    const Board none = Build(reply, RankType::AllRank, Me(0), Picture);
    EXPECT_THAT(Uids(none), testing::ElementsAre(1, 2, kMe));
    EXPECT_EQ(none.rows[2].score, 50);
    // The server's rank 2 gives index 1, although sorting by score puts the row at index 2.
    EXPECT_EQ(none.selfIndex, 1);
    EXPECT_EQ(none.self.score, 0);

    // An own row that the server never sent is added.
    const Board added = Build({{Row(1, 90, 1)}, Row(kMe, 0, 201), "WeekRank"}, RankType::WeekRank, Me(95), Picture);
    // 95 beats 90, so the player comes first, whatever the server's place of 201 says.
    EXPECT_THAT(Uids(added), testing::ElementsAre(kMe, 1));
    EXPECT_EQ(added.selfIndex, 0);
}

TEST(RankBoardTest, RepliesWithPartsMissing) {
    const Board empty = Build({.rank_type = "AllRank"}, RankType::AllRank, Me(0), Picture);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.self.uid, kMe);
    // A player without a place gets an empty text, not a number.
    EXPECT_EQ(LookAt(empty.selfIndex, 0, true).rankText, "");

    const Board alone = Build({.rank_type = "FriendRank"}, RankType::FriendRank, Me(30), Picture);
    EXPECT_THAT(Uids(alone), testing::ElementsAre(kMe));
}

TEST(RankBoardTest, TheLoginsFriendsFillAListOfThePlayerAlone) {
    Player me = Me(40);
    me.hasFriendNames = true;
    // Friends from the login have no uid of the board's kind. They get the numbers after the
    // player's, in order, while their own id picks the picture. A friend without a name still gets
    // a row.
    me.friends = {{"7", "Ada"}, {"8", "Bram"}, {"9", ""}};
    const RankListData reply{{Row(kMe, 40, 1)}, Row(kMe, 40, 1), "FriendRank"};
    const Board board = Build(reply, RankType::FriendRank, me, Picture);
    EXPECT_THAT(Uids(board), testing::ElementsAre(kMe, kMe + 1, kMe + 2, kMe + 3));
    EXPECT_EQ(board.rows[1].name, "Ada");
    EXPECT_EQ(board.rows[1].current_head_url, "pic/7");
    EXPECT_EQ(board.rows[3].rank, 4);
    EXPECT_EQ(board.rows[3].score, 0);

    // The server knows friends of its own: no one is added.
    const RankListData known{{Row(kMe, 40, 1), Row(2, 0, 2)}, Row(kMe, 40, 1), "FriendRank"};
    // Row 2 stays in a friends' list despite its score of 0, whereas AllRank drops such rows.
    EXPECT_THAT(Uids(Build(known, RankType::FriendRank, me, Picture)), testing::ElementsAre(kMe, 2));
}

TEST(RankBoardTest, OnlyTheFirst200RowsShowAndAPlaceBeyondHasNoNumber) {
    RankListData reply{.self_rank = Row(kMe, 20, 230), .rank_type = "AllRank"};
    // Scores run from 999 down to 750, so the player's 20, put in at index 229, is the lowest of
    // them.
    for (int place = 1; place <= 250; ++place) reply.rank_list.push_back(Row(100 + place, 1000 - place, place));
    reply.rank_list[229] = Row(kMe, 20, 230);
    const Board board = Build(reply, RankType::AllRank, Me(20), Picture);
    EXPECT_EQ(board.ShownCount(), 200);
    // Still the server's place 230 less one, not the last index that the score alone would give.
    // It lies beyond the 200 shown rows, hence the empty number below.
    EXPECT_EQ(board.selfIndex, 229);
    EXPECT_EQ(LookAt(board.selfIndex, 20, true).rankText, "");
    EXPECT_EQ(LookAt(199, 20, false).rankText, "200");
}

TEST(RankBoardTest, RowLooks) {
    struct Case {
        int index;
        bool isSelf;
        int medal;
        const char* rank;
        bool hasBackground;
        Color background;
    };
    // Indexes count from zero, so index 3 reads "4". The first three places carry a medal instead
    // of a number, and the later rows alternate between a background and none. The player's own
    // row takes its own colour but keeps its medal.
    const Case cases[] = {
        {0, false, 1, "", true, FirstRankColor},    {2, false, 3, "", true, ThirdRankColor},
        {3, false, 0, "4", false, CommonRankColor}, {4, false, 0, "5", true, CommonRankColor},
        {5, false, 0, "6", false, CommonRankColor}, {5, true, 0, "6", true, SelfRankColor},
        {0, true, 1, "", true, SelfRankColor},
    };
    for (const Case& test : cases) {
        const RowLook look = LookAt(test.index, 5, test.isSelf);
        EXPECT_EQ(look.medal, test.medal) << test.index;
        EXPECT_EQ(look.rankText, test.rank) << test.index;
        EXPECT_EQ(look.hasBackground, test.hasBackground) << test.index;
        // Where no background is drawn its colour means nothing, so it is not compared.
        if (look.hasBackground) {
            EXPECT_EQ(look.background, test.background) << test.index;
        }
    }
    // Index 7 would otherwise read "8": the -1 takes the number away.
    EXPECT_EQ(LookAt(7, -1, false).rankText, "");
}

TEST(RankBoardTest, NamesOfOtherPlayersAreOneShortLine) {
    EXPECT_EQ(ShownName("Ann\nLee\t"), "Ann Lee ");
    // Markup stays visible as plain text and is cut like any other name, after 22 characters.
    EXPECT_EQ(ShownName("<color=#ff0000>Red</color>"), "<color=#ff0000>Red</co...");
    EXPECT_EQ(ShownName("山田太郎"), "山田太郎");
    // Wide characters count double: eleven of them fill the same 22 columns before the dots.
    EXPECT_EQ(ShownName("山田太郎山田太郎山田太郎山田太郎"), "山田太郎山田太郎山田太...");
}

}  // namespace
}  // namespace lumi::RankBoard
