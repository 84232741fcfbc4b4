#include "data/player/PlayerDataModule.h"
#include "support/Bot.h"
#include "support/Soak.h"

namespace lumi {
namespace {

using BotPlay = GameTest;

// From a new player's first start, through the guide, the home screen, the pop-ups, the stand-in ads and the
// level-complete panel, level after level.
TEST_F(BotPlay, PlaysMainLevelsOneAfterAnother) {
    const int first = SoakSize("FIRST_LEVEL", 1);
    const int count = SoakSize("LEVELS", 10);
    if (first > 1) {
        StartAtLevel(first);
    } else {
        Start();
    }
    Bot bot(*this);
    for (int level = first; level < first + count; ++level) {
        ASSERT_EQ(PlayerDataModule::Instance().CurrentLevelNumber(), level);
        const std::string fault = bot.FinishMainLevel();
        ASSERT_EQ(fault, "");
    }
}

}  // namespace
}  // namespace lumi
