#include "crossword/dictionary/DictionaryPanel.h"
#include "engine/ui/Text.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/PuzzleCell.h"
#include "events/swipe/PuzzleLineWord.h"
#include "frame/define/GameDefine.h"
#include "support/Contrast.h"
#include "support/EventTest.h"
#include "support/SwipePlayer.h"

namespace lumi {
namespace {

using Game = SwipeGame::SwipeGame;

struct SwipeLookTest : EventTest {
    void EnterSwipe() {
        StartAtEventList();
        EnterEvent(ActivityType::WordSwipe);
        ASSERT_TRUE(WaitUntil([] { return Game::Instance() && Game::Instance()->State() == Game::GameState::Start; }));
        Wait(1.5);
    }
};

// A found answer is pressed to look it up from a full button's touch area around its bar, not just the bar itself.
TEST_F(SwipeLookTest, AFoundAnswerIsLookedUpFromAroundItsBar) {
    Store(GameDefine::CurrentSwipeLevel, 2);
    EnterSwipe();
    const std::string word = NextSwipeWord();
    SwipeWord(Script(), word);
    Wait(2);
    const SwipeGame::PuzzleLineWord& slot = *Game::Instance()->m_AnswerRegion->GetPuzzleLineWord(word);
    ASSERT_TRUE(slot.IsFind());
    const Rect bar = WindowRectOf(*slot.m_FindContent);
    EXPECT_LT(bar.Height(), 110) << "the bar is smaller than a button";
    EXPECT_GE(WindowRectOf(slot.m_Reach->GetNode()).Height(), 120);

    TapAt({bar.Center().x, bar.max.y + 12});
    Wait(1.5);
    EXPECT_TRUE(IsOpen(DictionaryPanel::kPath)) << "just below the bar";
}

// The empty slots of the answers stand out from their cream card, at every window size.
TEST_F(SwipeLookTest, TheAnswerSlotsStandOutFromTheirCard) {
    const DrawingLeaksAside drawing;
    for (const auto& [width, height] : kLookSizes) {
        // Each size plays the level afresh, with one word found.
        const TempFolder player;
        options.dataDir = player.Path();
        options.width = width;
        options.height = height;
        Store(GameDefine::CurrentSwipeLevel, 2);
        EnterSwipe();
        SwipeWord(Script(), NextSwipeWord());
        Wait(2);
        const std::string where = fmt::format("{}x{}", width, height);
        const Bitmap drawn = DrawnFrame(Script(), "swipe-" + where);
        std::vector<Rect> slots;
        for (const Ref<SwipeGame::PuzzleCell>& cell : All<SwipeGame::PuzzleCell>()) {
            if (const Node* back = cell->GetNode().Find("Back")) slots.push_back(WindowRectOf(*back));
        }
        EXPECT_GT(slots.size(), 4u) << where;
        float least = 21;
        for (const Rect& slot : slots) {
            // The letters of a word stand close together; the sides that face the card are measured.
            std::vector<Rect> others = slots;
            std::erase(others, slot);
            if (const float contrast = LeastEdgeContrast(drawn, slot, others); contrast > 0)
                least = std::min(least, contrast);
        }
        EXPECT_GE(least, 3) << where;
        // The found word reads on its bar.
        const auto slotsOfWords = All<SwipeGame::PuzzleLineWord>();
        const auto found = std::ranges::find_if(slotsOfWords, [](const auto& word) { return word->IsFind(); });
        ASSERT_NE(found, slotsOfWords.end());
        const Text& answer = *(*found)->m_AnswerText;
        EXPECT_GE(StrokeContrast(drawn, WindowRectOf(answer.GetNode()), answer.GetColor()), 4.5f) << where;
        Quit();
    }
}

}  // namespace
}  // namespace lumi
