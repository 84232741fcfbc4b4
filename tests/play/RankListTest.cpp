#include "data/assets/DataManager.h"
#include "economy/rank/RankListPageCell.h"
#include "economy/rank/RankListPanel.h"
#include "frame/graphics/CircleImage.h"
#include "play/SocialTest.h"

namespace lumi {
namespace {

class RankListTest : public SocialTest {
protected:
    void StartWithOthers() {
        Store("IntelligenceNum", 745);
        StartAtLevel(30);
        SeedPlayers(40, 1000);
    }

    /// From the home screen's button.
    void OpenRankList() {
        Tap("RankListBtn");
        ASSERT_TRUE(WaitUntil([this] { return Shows("AllRank/SelfRank"); }, 5));
    }

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& cell : All<RankListPageCell>()) {
            if (IsShown(cell->GetNode()) && cell->m_RankType == RankCellType::Common) {
                names.push_back(cell->m_NameText->GetText());
            }
        }
        return names;
    }
};

TEST_F(RankListTest, ThePlayerStandsAmongTheOthersAndAChangedNameShows) {
    StartWithOthers();
    OpenRankList();
    EXPECT_EQ(TextOf("AllRank/SelfRank/RankText"), "27");
    EXPECT_EQ(TextOf("AllRank/SelfRank/ScoreText"), "745");
    EXPECT_THAT(ShownNames(), testing::Contains("Player 1"));
    EXPECT_FALSE(Shows("AllRank/Panel/Loading"));

    // The friends tab of a player without a social login lists the player alone.
    Tap("FriendRankBtn", 1);
    EXPECT_FALSE(Shows("AllRank"));
    ASSERT_TRUE(WaitUntil([this] { return Shows("FriendRank/SelfRank"); }, 5));
    EXPECT_FALSE(Shows("FriendRank/SelfRank/RankText"));
    Tap("AllRankBtn", 1);

    // The open list takes the new name at once, and a list opened again has it too.
    OpenProfile();
    Tap("HeadBtn");
    Tap("InputName", 0.1);
    Script().Type(std::string(20, '\b') + "Zoë 星");
    Tap("OkBtn", 1);
    Tap("PlayerInfoPanel/Content/CloseBtn", 1);
    EXPECT_EQ(TextOf("AllRank/SelfRank/NameText"), "Zoë 星");
    EXPECT_EQ(server::PlayerStore(folder.Path() / "server.db").Find(Player().UID())->name, "Zoë 星");
    Tap("CloseBtn", 1.5);
    EXPECT_TRUE(OpenDialogs().empty());
    OpenRankList();
    EXPECT_EQ(TextOf("AllRank/SelfRank/NameText"), "Zoë 星");
}

TEST_F(RankListTest, ARowViewShowsOnlyThePictureOfTheRowItShowsNow) {
    StartWithOthers();
    OpenRankList();
    RankListPageCell& cell = *All<RankListPageCell>().front();
    const auto row = [&](int id) {
        return RankData{.uid = id,
                        .score = 5,
                        .name = "n",
                        .head_url = "head_1",
                        .current_head_url = fmt::format("{}/{}/picture", ServerOrigin(), id)};
    };
    // The second row's picture is at hand, and the first one's is still on its way when the view moves on.
    cell.Refresh(0, false, row(905));
    Wait(2);
    cell.Refresh(0, false, row(901));
    cell.Refresh(0, false, row(905));
    Wait(2);
    Sprite expected;
    DataManager::Instance()->CacheFacebookPicture(
        row(905).current_head_url,
        DataManager::PictureCallback::Unowned([&](const std::string&, const Sprite& picture) { expected = picture; }));
    ASSERT_TRUE(expected);
    EXPECT_EQ(cell.m_HeadImage->GetSprite(), expected);
}

}  // namespace
}  // namespace lumi
