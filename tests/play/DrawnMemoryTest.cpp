#include "drive/Commands.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "support/Memory.h"

namespace lumi {
namespace {

using DrawnMemoryTest = GameTest;

// Frames drawn with no display used to pile up unfinished in the graphics, a third of a megabyte each, so every
// figure of memory taken through the script was wrong.
TEST_F(DrawnMemoryTest, AMinuteOfDrawnPlayThroughTheScriptKeepsMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so resident memory tells nothing of this";
#endif
    // Small, so that drawing a minute takes seconds; what piled up did not depend on the size.
    options.width = 270;
    options.height = 480;
    StartAtLevel(30);
    ASSERT_EQ(ActiveSceneName(), "Home");
    const auto drawTwoSeconds = [&] { ASSERT_EQ(Answer(Script(), "wait 2 draw"), R"({"ok":true})"); };
    // Everything the home screen shows is read and drawn once first.
    for (int i = 0; i < 5; ++i) drawTwoSeconds();
    const double settled = ResidentMb();
    for (int i = 0; i < 25; ++i) drawTwoSeconds();
    // Generous, for the allocator's own slack; what piled up came to hundreds of megabytes.
    EXPECT_LT(ResidentMb() - settled, 40) << "from " << settled << " MB";
}

}  // namespace
}  // namespace lumi
