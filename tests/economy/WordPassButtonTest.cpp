/*
 * Checks the pass badge as new experience flies in: the data changes first, and the badge catches
 * up when the event is raised.
 */
#include "economy/pass/WordPassButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "support/PlayWidgetTest.h"

namespace lumi {
namespace {

using WordPassButtonTest = PlayWidgetTest;

TEST_F(WordPassButtonTest, ExperienceFromTasksFliesInAndFillsTheBarLevelByLevel) {
    Player().SetCurrentLevel("30");
    Player().UpdatePassTime(true);
    // 180 points at 50 a level make level 3 with 30 left over.
    for (const int exp : {50, 50, 50, 30}) Player().SetWordPassExp(exp);
    auto& badge = Place(MakeWordPassButton, "Badge");
    ASSERT_EQ(badge.m_LevelText->GetText(), "3");
    ASSERT_EQ(badge.m_ExpProgress->Value(), 30);

    // 30 and 40 make 70: one more level, and 20 points into the next.
    Player().SetWordPassExp(40);
    // Called for its side effect: it starts the count afresh, so the later check sees only this
    // flight's sounds.
    TimesPlayed("coin_collect");
    Raise(EventName::WORDPASS_ADD_EXPERIENCE_ANI);
    // The level must not change before the flight arrives, somewhere between 1.85 and 2.15
    // seconds.
    Wait(1.85);
    EXPECT_EQ(badge.m_LevelText->GetText(), "3");
    Wait(0.3);
    EXPECT_EQ(badge.m_LevelText->GetText(), "4");
    EXPECT_EQ(badge.m_ExpProgress->MaxValue(), 50);
    Wait(1);
    EXPECT_EQ(TimesPlayed("coin_collect"), 8);
    EXPECT_EQ(badge.m_ExpProgress->Value(), 20);

    // A new season starts lower: nothing flies.
    Player().UpdatePassTime(true);
    Raise(EventName::WORDPASS_ADD_EXPERIENCE_ANI);
    Wait(1.5);
    EXPECT_EQ(TimesPlayed("coin_collect"), 0);
    EXPECT_EQ(badge.m_LevelText->GetText(), "0");
    EXPECT_EQ(badge.m_ExpProgress->Value(), 0);
}

}  // namespace
}  // namespace lumi
