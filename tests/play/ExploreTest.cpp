/*
 * Drives the explore page by taps and checks which sceneries and levels it offers at level 1, at
 * level 40 and past the last stored level. Nodes are found by path, built from the row's index and
 * the scenery's position, while the row's own cell gives its title and height. The tests share one
 * opening step, which asserts that the page is up before anything is tapped.
 */
#include "crossword/WordRegionBase.h"
#include "economy/explore/ExploreLevelGroup.h"
#include "economy/explore/ExplorePanel.h"
#include "economy/explore/ExploreThemeCell.h"
#include "play/SocialTest.h"

namespace lumi {
namespace {

class ExploreTest : public SocialTest {
protected:
    /// From the home screen's button; a player at level 1 never sees the home screen, so it opens directly then.
    void OpenExplore(const std::string& level) {
        if (level == "1") {
            Store("CurrentLevel", level);
            Start();
            UIManager::Instance().ShowUI(ExplorePanel::kPath);
            Wait(1);
        } else {
            StartAtLevel(std::stoi(level));
            Tap("ExploreBtn", 1.5);
        }
        ASSERT_TRUE(IsOpen(ExplorePanel::kPath));
    }

    /// The row of that index, when it is in view.
    Ref<ExploreThemeCell> Row(int index) const {
        // A cell can exist without being on the screen, so the index alone is not enough: the cell
        // must also be shown. An empty reference means that the row is not in view.
        for (const auto& row : All<ExploreThemeCell>()) {
            if (row->m_Index == index && IsShown(row->GetNode())) return row;
        }
        return {};
    }

    // Rows count from 0 and sceneries from 1, so Scenery(0, 1) is the first scenery of the first
    // row.
    std::string Scenery(int row, int position) const { return fmt::format("{}/Rect/Scenery{}", row, position); }

    // Counts the shown letters of a level in the open group. A level that is not found gives 0,
    // the same as a locked one, whose letters stay hidden.
    int LettersShown(int item) const {
        const auto found = FindAll(fmt::format("LevelGroup/Level{}/LetterParent", item));
        if (found.empty()) return 0;
        const Node& letters = *found.back();
        int shown = 0;
        for (int i = 0; i < letters.ChildCount(); ++i) shown += IsShown(letters.Child(i));
        return shown;
    }
};

TEST_F(ExploreTest, ANewPlayerOpensTheFirstSceneryAndReplaysItsLevel) {
    OpenExplore("1");
    ASSERT_TRUE(Row(0));
    EXPECT_EQ(Row(0)->m_TitleText->GetText(), "Levels 1-45");
    EXPECT_TRUE(Shows(Scenery(0, 1) + "/BtnContent"));
    EXPECT_TRUE(Shows(Scenery(0, 2) + "/LockedContent"));

    Tap(Scenery(0, 1), 1);
    EXPECT_TRUE(Shows("LevelGroup/Level1/CheckedGO"));
    EXPECT_EQ(LettersShown(1), 3);
    EXPECT_EQ(LettersShown(2), 0);
    EXPECT_FALSE(Shows("LevelGroup/Level6"));
    Tap("LevelGroup/Level2", 0.3);
    EXPECT_TRUE(ShowsText("Level is locked"));

    Tap("LevelGroup/Level1", 2);
    EXPECT_EQ(ActiveSceneName(), "CrossGame");
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(ExploreTest, AnEarlierLevelIsPlayedAgain) {
    OpenExplore("40");
    Tap(Scenery(0, 2), 1);
    Tap("LevelGroup/Level3", 2);
    ASSERT_EQ(ActiveSceneName(), "CrossGame");
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(WordRegionBase::Instance()); }, 3));
    // The first scenery holds five levels, so the third level of the second one is 5 + 3 = 8.
    EXPECT_EQ(WordRegionBase::Instance()->GetGameLevel(), "8");
    EXPECT_TRUE(WordRegionBase::Instance()->IsPlayOldLevel);
    // Replaying level 8 must leave the player's own progress at 40.
    EXPECT_EQ(Player().CurrentLevel(), "40");
}

TEST_F(ExploreTest, TheLevelGroupOpensClosesSwapsAndMoves) {
    OpenExplore("40");
    const float closed = ExploreThemeCell::NotOpenSize.y;
    Tap(Scenery(0, 2), 1);
    // The row grows to hold the open group: by 380 for the second scenery, then by 570 for the
    // fourth, which has at least twelve levels.
    EXPECT_EQ(Row(0)->m_Rect->Size().y, closed + 380);
    Tap(Scenery(0, 4), 1);
    EXPECT_EQ(Row(0)->m_Rect->Size().y, closed + 570);
    EXPECT_TRUE(Shows("LevelGroup/Level12"));
    EXPECT_GT(LettersShown(12), 0);

    // A scenery of the next row takes the group there, all of its levels locked.
    Tap(Scenery(1, 1), 1);
    EXPECT_EQ(Row(0)->m_Rect->Size().y, closed);
    // Three parents up from the group is the row's node, named by its index.
    EXPECT_EQ(Find("LevelGroup").Parent()->Parent()->Parent()->Name(), "1");
    EXPECT_EQ(LettersShown(1), 0);

    // A second tap on the same scenery closes the group, and the row falls back to its closed
    // height.
    Tap(Scenery(1, 1), 1);
    EXPECT_EQ(Row(1)->m_Rect->Size().y, closed);
    EXPECT_FALSE(Shows("LevelGroup"));

    Tap("ExplorePanel/Content/CloseBtn", 1.5);
    EXPECT_FALSE(IsOpen(ExplorePanel::kPath));
    EXPECT_EQ(ActiveSceneName(), "Home");
}

TEST_F(ExploreTest, PastTheStoredLevelsEverySceneryIsOpenAndNoLevelIsCurrent) {
    OpenExplore("7000");
    // Nothing is scrolled here, so the list has to open with the player's row already in view.
    ASSERT_TRUE(Row(76));
    EXPECT_EQ(Row(76)->m_TitleText->GetText().substr(0, 7), "Levels ");
    EXPECT_TRUE(Shows(Scenery(76, 5) + "/BtnContent"));
    Tap(Scenery(76, 5), 1);
    EXPECT_FALSE(Shows("CheckedGO"));
    EXPECT_GT(LettersShown(1), 0);
}

}  // namespace
}  // namespace lumi
