/*
 * Checks the pass table, the contents of its boxes, the previews of them, and the scroll and
 * countdown rules of the panel. Rows, previews and panel rules are fixed and compared exactly,
 * while box contents are random and are judged by what turns up over many rolls. The rolls need a
 * live Run, which supplies the random numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/records/WordPassInfo.h"
#include "economy/pass/WordPassPanel.h"
#include "engine/core/Run.h"

namespace lumi {
namespace {

// Counts entries and not amounts: an entry of three hints adds one.
int Count(const GameRewardList& rewards, GameRewardType type) {
    int count = 0;
    for (const GameRewardInfo& reward : rewards) count += reward.m_RewardType == type ? 1 : 0;
    return count;
}

TEST(PassTable, HasThirtyOneRowsAndNothingOutside) {
    const auto rows = WordPassInfo::GetPassInfoArray();
    ASSERT_EQ(rows.size(), 31u);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(rows[i].m_Index, i);
    EXPECT_EQ(rows[7].m_PurchaseType, PassPurchaseType::Coin_V4);
    EXPECT_EQ(rows[7].m_FreeType, PassFreeType::Hint);
    const WordPassInfo* last = WordPassInfo::GetPassInfo(30);
    // The row is dereferenced next, so a null has to end the test here.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_PurchaseType, PassPurchaseType::None);
    EXPECT_EQ(last->m_FreeType, PassFreeType::Box_V2);
    EXPECT_EQ(WordPassInfo::GetPassInfo(31), nullptr);
    EXPECT_EQ(WordPassInfo::GetPassInfo(-1), nullptr);
}

TEST(PassTable, BoxesHoldWhatTheyPromise) {
    const lumi::Run run;  // whose random numbers the rolls draw
    EXPECT_TRUE(WordPassInfo::GetRewardInfo(PassPurchaseType::None).empty());
    EXPECT_FALSE(PassRewardMessage::GetRewardType(PassPurchaseType::None).has_value());

    std::set<int> coinV4;
    std::set<std::size_t> sizesV1, sizesV3;
    // With 51 possible amounts, 4000 even rolls would bring each about 78 times, so all of them
    // can be expected to appear.
    for (int roll = 0; roll < 4000; ++roll) {
        const auto v1 = WordPassInfo::GetRewardInfo(PassPurchaseType::Prob_Box_V1);
        EXPECT_EQ(Count(v1, GameRewardType::Hint), 1);
        EXPECT_EQ(Count(v1, GameRewardType::Coin), 1);
        EXPECT_EQ(v1.back().m_RewardType, GameRewardType::Coin) << "props come before coins";
        sizesV1.insert(v1.size());
        const auto v3 = WordPassInfo::GetRewardInfo(PassFreeType::Prob_Box_V3);
        EXPECT_EQ(Count(v3, GameRewardType::Coin), 1);
        sizesV3.insert(v3.size());
        coinV4.insert(WordPassInfo::GetRewardInfo(PassPurchaseType::Coin_V4).at(0).m_Count);
    }
    // A hint and a coin entry are in each V1 box, and up to two more entries join them. A V3 box
    // has its coin entry and up to two others.
    EXPECT_EQ(sizesV1, (std::set<std::size_t>{2, 3, 4}));
    EXPECT_EQ(sizesV3, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_EQ(coinV4.size(), 51u);
    EXPECT_EQ(*coinV4.begin(), 100);
    // Both ends of the range can be rolled: 100 to 150 makes 51 amounts.
    EXPECT_EQ(*coinV4.rbegin(), 150);
}

TEST(PassTable, PreviewsNameTheirContents) {
    const auto v1 = PassRewardMessage::GetRewardType(PassPurchaseType::Prob_Box_V1);
    ASSERT_TRUE(v1.has_value());
    // The title tells a box of chances from a fixed reward, which has "Contains:" and a single
    // amount.
    EXPECT_EQ(v1->m_Title, "Chance to get:");
    EXPECT_THAT(v1->m_List, testing::ElementsAre(GameRewardMessage{GameRewardType::Rocket, "x1"},
                                                 GameRewardMessage{GameRewardType::Bullseye, "x1"},
                                                 GameRewardMessage{GameRewardType::Hint, "x1-3"},
                                                 GameRewardMessage{GameRewardType::Coin, "x50-100"}));
    const auto coins = PassRewardMessage::GetRewardType(PassFreeType::Coin_V2);
    ASSERT_TRUE(coins.has_value());
    EXPECT_EQ(coins->m_Title, "Contains:");
    EXPECT_THAT(coins->m_List, testing::ElementsAre(GameRewardMessage{GameRewardType::Coin, "x15"}));
}

TEST(PassPanelRules, OpensNearTheFirstRowThatWaits) {
    // The content is 11324 high, so a view of 1500 can scroll to 9824 at most, where row 30 ends
    // up. Rows 0 and 1 stay at 0, and owning the pass moves row 5 by 40. A view taller than the
    // content gives a negative offset, here -676, and not 0. The values are whole numbers that a
    // float holds exactly, so they can be compared with EXPECT_EQ.
    const struct {
        int showIndex;
        bool isOwned;
        float view, offset;
    } cases[] = {
        {0, false, 1500, 0},
        {1, true, 1500, 0},
        {5, false, 1500, 1274},
        {5, true, 1500, 1314},
        {30, false, 1500, 11324 - 1500},
        {5, false, 12000, 11324 - 12000},
    };
    for (const auto& c : cases) EXPECT_EQ(PassScrollOffset(c.showIndex, c.isOwned, c.view), c.offset) << c.showIndex;
}

TEST(PassPanelRules, TheSeasonCountsDownInDaysHoursAndMinutes) {
    // Units are cut off and not rounded: 359 seconds are 5 minutes 59 and show as 5m.
    EXPECT_EQ(PassRemainText(TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromSeconds(359)),
              "Ends in 3d 4h 5m");
    EXPECT_EQ(PassRemainText(TimeSpan::FromSeconds(59)), "Ends in 0d 0h 0m");
}

}  // namespace
}  // namespace lumi
