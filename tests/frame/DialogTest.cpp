/*
 * Opens and closes dialogs and toasts through the UIManager and taps a button beneath them. The
 * fixture registers bare templates for A and B, a dialog that closes itself for C, and the real
 * toast. Closing takes a dialog off the open list at once, while its node lives on until the
 * leaving animation ends, so the tests check before and after a wait.
 */
#include "frame/bus/EventManager.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/dialogs/MessagePanel.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using testing::ElementsAre;

/// Finds in its parameters that it has nothing to show, and closes.
struct ClosesAtOnce : UIBase {
    // Static, so the counts can still be read once the dialog is destroyed. The fixture's
    // constructor sets them back to zero for each test.
    static inline int shows = 0, showsOver = 0;

    void OnShow(const Params& /*params*/) override {
        ++shows;
        CloseSelf();
    }
    void OnShowOver() override { ++showsOver; }
};

struct DialogTest : EngineTest {
    DialogTest() {
        ClosesAtOnce::shows = ClosesAtOnce::showsOver = 0;
        RegisterTemplate("C", [](Node& root) {
            auto& dialog = root.Add<ClosesAtOnce>();
            skin::Dialog(dialog, "Title", {800, 800});
            // Drops in from above the screen and leaves the same way.
            dialog.ShowType = PanelShowType::InOutBack;
        });
        RegisterTemplate(MessagePanel::kPath, BuildMessagePanel);
        for (const char* path : {"A", "B"}) {
            RegisterTemplate(path, [](Node& root) { skin::Dialog(root.Add<UIBase>(), "Title", {800, 800}); });
        }
    }

    UIManager& manager = UIManager::Instance();
};

TEST_F(DialogTest, AnOpenDialogMovesToTheHeadAndTheLastCloseIsAnnouncedAfterItsAnimation) {
    int announced = 0;
    Listen(EventName::UI_EVENT_CLOSE_ALL_DIALOG, &canvas, [&] { ++announced; });
    manager.ShowUI("A");
    // A Ref turns false once its object is gone, which shows at the end that the dialog was really
    // destroyed.
    const Ref<UIBase> first = manager.GetUI("A");
    manager.ShowUI("B");
    // Showing an open dialog again moves the same instance to the head instead of building a
    // second one.
    manager.ShowUI("A");
    // No template has this path: one error is logged and the open list stays as it was.
    manager.ShowUI("Missing");
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
    EXPECT_THAT(manager.OpenPaths(), ElementsAre("A", "B"));
    EXPECT_EQ(first, manager.GetLastOpenUI());

    manager.CloseUI("B");
    manager.CloseUI("A");
    EXPECT_FALSE(manager.IsOpenDailogOrPanel());
    EXPECT_EQ(announced, 0);
    // The announcement waits for the animation, and two closed dialogs still give only one.
    Wait(0.4f);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(first);
}

TEST_F(DialogTest, ADialogWithCallbacksGetsItsShowHookAndOneThatClosesThereNeverShows) {
    manager.ShowUIAndResiterCallback("C", {});
    ASSERT_EQ(manager.GetNode().ChildCount(), 1);
    // The node is taken from the manager's children because GetUI no longer finds a dialog that
    // has closed itself.
    const Ref<Node> dialog = &manager.GetNode().Child(0);
    EXPECT_EQ(ClosesAtOnce::shows, 1);
    EXPECT_EQ(manager.GetUI("C"), nullptr);
    // It leaves from where it was built, and was never put above the screen to drop in.
    EXPECT_LT(dialog->Get<ClosesAtOnce>()->m_Content->LocalPosition().y, 1000);
    Wait(1.2f);
    EXPECT_EQ(ClosesAtOnce::showsOver, 0);
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, AToastReplacesTheOneBeforeAndGetsItsFullTime) {
    ShowToast("one");
    Wait(1.5f);
    ShowToast("two");
    // The first toast's time would run out during this wait. The second is still there after 2.1
    // seconds and gone by 2.3, so it is timed from its own start.
    Wait(2.1f);
    EXPECT_EQ(manager.GetNode().ChildCount(), 1);
    EXPECT_FALSE(manager.IsOpenDailogOrPanel());
    Wait(0.2f);
    EXPECT_EQ(manager.GetNode().ChildCount(), 0);
}

TEST_F(DialogTest, AToastShowsANumberAsTextAndOneWithoutWordsStillGoes) {
    struct Case {
        Params params;
        std::string shown;
    };
    // A number becomes its text, and missing parameters leave the text empty without keeping the
    // toast from leaving.
    for (const Case& c : {Case{{42}, "42"}, Case{{}, ""}}) {
        manager.ShowUI(MessagePanel::kPath, c.params);
        EXPECT_EQ(static_cast<MessagePanel*>(manager.GetUI(MessagePanel::kPath))->m_ContentText->GetText(), c.shown);
        Wait(2.6f);
        EXPECT_EQ(manager.GetNode().ChildCount(), 0);
    }
}

TEST_F(DialogTest, AButtonIgnoresDoubleTapsTheLockAndTapsOnADialogAboveIt) {
    int clicks = 0;
    const Ref<ButtonTouchEffect> button = skin::Button(canvas, "Button", "GO");
    button->AddListener({&canvas, [&] { ++clicks; }});
    Stroke({kMiddle});
    // Follows the first tap without a wait, so it counts as a double tap and is ignored.
    Stroke({kMiddle});
    Raise(EventName::GAME_PLAY_CAN_CLICK_BUTTON, false);
    // Lets the double-tap time pass, so that only the lock can stop the next tap.
    Wait(0.5f);
    Stroke({kMiddle});
    Raise(EventName::GAME_PLAY_CAN_CLICK_BUTTON, true);
    manager.ShowUI("A");
    Stroke({kMiddle});
    EXPECT_EQ(clicks, 1);
    manager.CloseAllUI();
    // No wait follows the closing: a dialog on its way out no longer keeps taps from the button.
    Stroke({kMiddle});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace lumi
