#include "economy/explore/ExplorePanel.h"
#include "economy/explore/ExploreThemeCell.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/dialogs/MessagePanel.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

struct FramePlayTest : GameTest {
    static std::string Landscape() { return EffectLayerManager::Instance()->CurShowEffectPath(); }
    /// Started since the last call.
    static std::vector<std::string> Sounds() { return lumi::Run::Get<Audio>().TakeStartedSounds(); }

    /// The explore rows on the screen, each by the index it was filled for.
    std::vector<Ref<ExploreThemeCell>> ShownRows() const {
        std::vector<Ref<ExploreThemeCell>> rows;
        for (const auto& row : All<ExploreThemeCell>()) {
            if (IsShown(row->GetNode())) rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(FramePlayTest, ANewPlayerWaitsOnTheLoadingScreenAndHearsTheMusicInTheFirstLevel) {
    Launch();
    Wait(1);
    EXPECT_EQ(ActiveSceneName(), "Loading");
    EXPECT_EQ(TextOf("Canvas/Title"), "Lumivane");
    EXPECT_NEAR(Find("LoadingSlider").Get<Slider>()->Value(), 50, 2);
    EXPECT_EQ(Landscape(), "home/home_3");
    EXPECT_THAT(Sounds(), Not(Contains("home_bg_music")));

    Wait(1.2);
    EXPECT_THAT(Sounds(), Contains("home_bg_music"));
    EXPECT_EQ(ActiveSceneName(), "CrossGame");
    Wait(1);
    EXPECT_THAT(Landscape(), StartsWith("bg/bg_"));
}

TEST_F(FramePlayTest, DialogsToastsTheBackKeyListsAndLandscapesAnswerThePlayer) {
    StartAtLevel(40);
    EXPECT_EQ(Landscape(), "home/home_3");
    Sounds();

    // An ordinary dialog leaves the landscape, and the back key closes it with its sounds.
    Tap("SettingBtn", 1);
    EXPECT_TRUE(IsOpen("Prefabs/SettingPanel"));
    EXPECT_TRUE(Shows("EffectLayerParent"));
    EXPECT_THAT(Sounds(), testing::IsSupersetOf({"click", "dialog_show"}));
    Script().Back();
    Wait(0.5);
    EXPECT_FALSE(IsOpen("Prefabs/SettingPanel"));
    EXPECT_THAT(Sounds(), testing::IsSupersetOf({"click", "dialog_close"}));

    // A full-screen page hides the landscape while it is open.
    Tap("ExploreBtn", 1.5);
    ASSERT_TRUE(IsOpen(ExplorePanel::kPath));
    EXPECT_FALSE(Shows("EffectLayerParent"));

    // A locked level answers with a toast, which stays 2.2 s and then goes by itself.
    Tap("1/Rect/Scenery1", 1);
    Tap("LevelGroup/Level1", 0.3);
    EXPECT_TRUE(ShowsText("Level is locked"));
    Wait(1.8);
    EXPECT_TRUE(IsOpen(MessagePanel::kPath));
    Wait(0.2);
    EXPECT_FALSE(IsOpen(MessagePanel::kPath));
    Tap("1/Rect/Scenery1", 1);

    // Dragged by the pointer, the list brings later rows in on the same few cells, each filled for its own row.
    int lastBefore = 0;
    for (const auto& row : ShownRows()) lastBefore = std::max(lastBefore, row->m_Index);
    const int cells = static_cast<int>(All<ExploreThemeCell>().size());
    int deepest = 0;
    for (int drag = 0; drag < 3; ++drag) {
        Stroke({{540, 1700}, {540, 1500}, {540, 1100}, {540, 700}, {540, 500}});
        Wait(1);
    }
    for (const auto& row : ShownRows()) {
        EXPECT_EQ(row->GetNode().Name(), std::to_string(row->m_Index));
        deepest = std::max(deepest, row->m_Index);
    }
    EXPECT_GT(deepest, lastBefore + 10);
    EXPECT_LE(static_cast<int>(All<ExploreThemeCell>().size()), cells + 1);

    Script().Back();
    Wait(1.5);
    EXPECT_FALSE(IsOpen(ExplorePanel::kPath));
    EXPECT_TRUE(Shows("EffectLayerParent"));

    // A level brings its scenery's landscape, and the back key takes the player home to the month's again.
    Tap("LevelBtn", 3);
    EXPECT_EQ(ActiveSceneName(), "CrossGame");
    EXPECT_THAT(Landscape(), StartsWith("bg/bg_"));
    // At this level a sale offer pops up over the board: the back key closes it first.
    ASSERT_TRUE(WaitUntil([] { return !OpenDialogs().empty(); }, 3));
    Script().Back();
    Wait(1.5);
    EXPECT_TRUE(OpenDialogs().empty());
    Script().Back();
    Wait(3);
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_EQ(Landscape(), "home/home_3");
}

}  // namespace
}  // namespace lumi
