#include "crossword/daily/DailyRewardBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/widgets/Buttons.h"
#include "support/Contrast.h"
#include "support/CrossPlayer.h"
#include "support/DailyPlayer.h"

namespace lumi {
namespace {

struct DailyLookTest : DailyTest {};

// The letters of a found word read on its strip, whatever its colour, at every window size.
TEST_F(DailyLookTest, FoundWordsCarryLettersThatReadOnTheirColour) {
    const DrawingLeaksAside drawing;
    for (const auto& [width, height] : kLookSizes) {
        options.width = width;
        options.height = height;
        OpenDaily();
        Tap("PlayButton", 3);
        ASSERT_TRUE(Board().IsInGame());
        // All but the longest word, so that the board stays, and but those through the reward box, whose cards would
        // cover it.
        std::vector<Ref<LineWord>> open = OpenWords();
        open.pop_back();
        const auto throughBox = [](const LineWord& word) {
            const auto* box = Board().CurRewardBox();
            for (int i = 0; box && i < word.CellCount(); ++i) {
                if (word.GetCell(i)->V2Index == box->InV2Index) return true;
            }
            return false;
        };
        for (const Ref<LineWord>& word : open) {
            if (!word->IsDataShow && !throughBox(*word)) SwipeWord(word->Answer);
        }
        Wait(2);
        for (int tries = 0; tries < 3 && !OpenDialogs().empty(); ++tries) {
            Script().Back();
            Wait(1);
        }

        const std::string where = fmt::format("{}x{}", width, height);
        const Bitmap drawn = DrawnFrame(Script(), "daily-board-" + where);
        // Ink on the light colours; white, edged in ink, on the dark ones: coral and the two violets.
        EXPECT_GT(CrossPlay::ExpectFoundLettersRead(drawn, All<LetterCell>(), where), 8u) << where;
    }
}

// Every day of the calendar takes a finger's touch: 120 units each way, so that a tap near a cell's edge picks that
// day and not its neighbour.
TEST_F(DailyLookTest, EveryDayOfTheCalendarIsAFingersTouchHigh) {
    for (const auto& [width, height] : kLookSizes) {
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        OpenDaily();
        const std::string where = fmt::format("{}x{}", width, height);
        const float units = 1080.0f / static_cast<float>(width);
        float least = 1080;
        for (const Ref<DayItem>& day : Month().Days()) {
            const Rect reach = WindowRectOf(day->ClickButton->GetNode());
            least = std::min({least, reach.Width() * units, reach.Height() * units});
        }
        EXPECT_GE(least, 120) << where;
        // Today is the 2nd; the 1st is picked 57 units below its middle, where the 8th stood before.
        const Vector2 first = CenterOf(*Month().GetDayItem("20260301"));
        TapAt({first.x, first.y + 57 / units});
        Wait(0.5);
        EXPECT_EQ(Month().getSelectDT().Day(), 1) << where;
        Quit();
    }
}

}  // namespace
}  // namespace lumi
