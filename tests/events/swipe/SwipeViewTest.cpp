/*
 * Builds a single answer slot on the canvas, hands it a found word and a colour number, and checks
 * the colour it draws and the word it reports when tapped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "events/swipe/PuzzleLineWord.h"
#include "support/EngineTest.h"

namespace lumi::SwipeGame {
namespace {

using SwipeViews = EngineTest;

// No swipe game runs here: the slot shows only what it is handed.
TEST_F(SwipeViews, AFoundSlotTakesTheColourItIsHandedAndATapOpensItsWord) {
    auto& slot = Instantiate<PuzzleLineWord>(BuildPuzzleLineWord, canvas);
    std::vector<std::string> opened;
    slot.m_OnOpenWord = {&slot, [&](const std::string& word) { opened.push_back(word); }};
    // The last argument is the colour number, which has to come back as SlotColor(3) below.
    slot.SetAnswer({.answer = "JAM", .isFind = true}, {300, 81}, 1, false, 3);
    // Anchor and pivot both sit at the centre, so the slot lies under kMiddle, where the one-point
    // stroke taps.
    slot.GetNode().SetAnchor(kCenter);
    slot.GetNode().SetPivot(kCenter);
    Frame();
    EXPECT_EQ(slot.m_AnswerBG->GetColor(), SlotColor(3));
    Stroke({kMiddle});
    EXPECT_THAT(opened, testing::ElementsAre("JAM"));
}

}  // namespace
}  // namespace lumi::SwipeGame
