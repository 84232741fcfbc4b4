/*
 * Follows the reward popup through its life, with and without a collect button: it appears, grows
 * to full size, reports once and hides itself.
 */
#include "economy/tasks/TaskShowGetReward.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace lumi {
namespace {

using TaskShowGetRewardTest = WidgetTest;

TEST_F(TaskShowGetRewardTest, TheGiftFormGrowsWaitsAndGoesByItself) {
    for (const bool withCollectBtn : {true, false}) {
        auto& popup = Place(MakeTaskShowGetReward, "Popup", withCollectBtn);
        int started = 0;
        popup.ShowGetReward({TaskRewardType::Rocket, 2}, {1, 2}, {&popup, [&started] { ++started; }});
        Wait(0.1);
        EXPECT_TRUE(popup.GetNode().ActiveSelf());
        EXPECT_EQ(popup.m_Text->GetText(), "+2 Rockets");
        EXPECT_TRUE(popup.m_Rocket->ActiveSelf());
        EXPECT_FALSE(popup.m_Coin->ActiveSelf());
        Wait(0.4);
        // Half a second in, the callback has run exactly once and the popup has its full size.
        EXPECT_EQ(started, 1);
        EXPECT_EQ(popup.m_Rect->LocalScale().x, 1);
        Wait(2.8);
        EXPECT_FALSE(popup.GetNode().ActiveSelf()) << withCollectBtn;
        // The rocket is switched off along with the popup, so it is not left showing for a
        // different reward.
        EXPECT_FALSE(popup.m_Rocket->ActiveSelf());
    }
}

}  // namespace
}  // namespace lumi
