#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "support/Contrast.h"
#include "support/CrosswordTest.h"

// How the crossword's board sits among the controls around it, at every window shape.

namespace lumi {
namespace {

using CrossPlay::Board;

bool Under(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->Parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

struct BoardLookTest : CrosswordTest {
    /// Opens the level from the home screen, as its play button does, and waits until the board is in play.
    void Play(const std::string& level) { ASSERT_TRUE(CrossPlay::OpenLevel(*this, level)) << level; }

    /// The rectangles of every cell on the board, on the screen.
    std::vector<Rect> Cells() const {
        std::vector<Rect> cells;
        for (const Ref<LetterCell>& cell : All<LetterCell>()) {
            if (IsShown(*cell->m_CellContent)) cells.push_back(WindowRectOf(*cell->m_CellContent));
        }
        return cells;
    }
};

// Whatever the board's shape and the window's, the sale offer's button and its countdown, the buttons on either side
// and the top bar leave every cell in sight.
TEST_F(BoardLookTest, NoControlLiesOverACellAtAnyLevelOrWindowShape) {
    Store("show_sale_data_list", "limit_offer_6,2026-03-03 10:00:00");
    Start();
    for (const auto& [width, height] : {std::pair(1080, 1920), std::pair(720, 1280), std::pair(1080, 2160),
                                        std::pair(1080, 2340), std::pair(1080, 2520)}) {
        Script().Resize(width, height);
        for (const char* level : {"2", "3", "25", "118", "777", "1010", "1020", "2500", "4242", "6361", "12345"}) {
            Play(level);
            const std::string where = fmt::format("level {} at {}x{}", level, width, height);
            ASSERT_TRUE(Shows("PurchaseBtn/Countdown")) << where;
            const Node& board = *Board().m_RectParent;
            const std::vector<Rect> cells = Cells();
            ASSERT_FALSE(cells.empty()) << where;
            for (const Ref<Node>& node : ActiveNodes()) {
                if (!node->GetGraphic() || Under(*node, board) || !IsShown(*node)) continue;
                // A sparkle at rest draws nothing.
                if (const auto* sparkle = node->Get<ParticleSystem>(); sparkle && sparkle->ParticleCount() == 0)
                    continue;
                const Rect rect = WindowRectOf(*node);
                // The landscape lies behind everything.
                if (rect.Width() >= static_cast<float>(width)) continue;
                for (const Rect& cell : cells) {
                    const Rect overlap = rect.Intersect(cell);
                    EXPECT_TRUE(overlap.Width() < 1 || overlap.Height() < 1) << node->Path() << " on a cell, " << where;
                }
            }
        }
    }
}

// A cell that waits for its letter stands out from whatever lies behind it, by its fill or by its rim, on the pale sun
// of a landscape as on its dark hills, in both colour themes, early and late in the game and at every window size.
TEST_F(BoardLookTest, EveryEmptyCellStandsOutFromThePictureBehindIt) {
    const DrawingLeaksAside drawing;
    for (const auto& [width, height] : kLookSizes) {
        options.width = width;
        options.height = height;
        // The pictures show the sale offer's corner too.
        Store("show_sale_data_list", "limit_offer_6,2026-03-03 10:00:00");
        Start();
        // Cream cells on levels 3 and 1010, night glass on 25 and 1020; the suns of 3, 1010 and 12345 are pale.
        for (const char* level : {"3", "25", "1010", "1020", "12345"}) {
            Play(level);
            const std::string where = fmt::format("level-{}-{}x{}", level, width, height);
            const Bitmap drawn = DrawnFrame(Script(), "board-" + where);
            const std::vector<Ref<LetterCell>> cells = All<LetterCell>();
            float least = 21;
            int measured = 0;
            for (const Ref<LetterCell>& cell : cells) {
                if (cell->IsCover() || cell->State() != ShowState::NoShow) continue;
                std::vector<Rect> others;
                for (const Ref<LetterCell>& other : cells) {
                    if (other != cell) others.push_back(WindowRectOf(other->m_BgImage->GetNode()));
                }
                const Rect own = WindowRectOf(cell->m_BgImage->GetNode());
                if (const float contrast = LeastEdgeContrast(drawn, own, others); contrast > 0) {
                    least = std::min(least, contrast);
                    ++measured;
                }
            }
            EXPECT_GT(measured, 3) << where;
            EXPECT_GE(least, 3) << where;
        }
    }
}

// On the main board as on the daily one, the letters of a found word read on its strip, in both colour themes.
TEST_F(BoardLookTest, FoundWordsCarryLettersThatReadOnTheirColour) {
    const DrawingLeaksAside drawing;
    for (const auto& [width, height] : kLookSizes) {
        options.width = width;
        options.height = height;
        Start();
        for (const char* level : {"3", "25", "1010", "1020"}) {
            Play(level);
            // All but one answer, so that the board stays.
            std::vector<std::string> open = CrossPlay::OpenAnswers();
            open.pop_back();
            for (const std::string& answer : open) {
                CrossPlay::SwipeOnWheel(Script(), answer);
                Wait(0.8);
            }
            Wait(1.5);
            CloseDialogs();
            const std::string where = fmt::format("level-{}-{}x{}", level, width, height);
            const Bitmap drawn = DrawnFrame(Script(), "found-" + where);
            // Ink on the light colours; white, edged in ink, on the dark ones.
            EXPECT_GT(CrossPlay::ExpectFoundLettersRead(drawn, All<LetterCell>(), where), 3u) << where;
        }
    }
}

}  // namespace
}  // namespace lumi
