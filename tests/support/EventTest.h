#pragma once

#include "data/player/PlayerDataModule.h"
#include "engine/scene/Scene.h"
#include "events/list/ActivityPanel.h"
#include "support/GameTest.h"

namespace lumi {

/// A player who has unlocked the events, on a Sunday morning, when two of them are open.
class EventTest : public GameTest {
public:
    EventTest() { options.now = DateTime(2026, 3, 1, 10); }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    /// Starts the game, or starts it again, and opens the event list.
    void StartAtEventList() {
        StartAtLevel(30);
        Tap("ActivityBtn", 2);
        ASSERT_TRUE(IsOpen(ActivityPanel::kPath));
    }

    /// Presses the button of an event's card, and waits until its board stands.
    void EnterEvent(ActivityType type) { Tap(NameOf(type) + "/PlayBtn", 2); }

    /// Waits for the event-complete panel's button, presses it, and waits for what follows.
    void LeaveCompletePanel(std::string_view caption) {
        ASSERT_TRUE(WaitUntil([this] { return Shows("CompletePanel/NextBtn"); }));
        EXPECT_EQ(TextOf("CompletePanel/NextBtn/Text"), caption);
        // A reward with a sale offers it first.
        if (IsOpen("Prefabs/SaleDialog")) Tap("Content/CloseButton", 1);
        Tap("CompletePanel/NextBtn", 3);
    }
};

}  // namespace lumi
