/*
 * Drives scroll views with simulated drags and wheel turns and checks how far they move and when
 * they rest. MakeView gives a view 1000 high over content 30000 high, so its resting offsets run
 * from 0 to 29000, and Drag makes a stroke of ten equal steps.
 */
#include "engine/ui/Button.h"
#include "frame/scroll/ScrollRectEx.h"
#include "skin/Controls.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

class ScrollViewTest : public EngineTest {
protected:
    template <class T = ScrollView>
    T& MakeView() {
        const auto view = skin::Scroller<T>(canvas, "View").Size(600, 1000);
        view->Content().SetSize({600, 30000});
        return *view;
    }

    /// Drags upwards from the middle for ten frames.
    static void Drag(float pixelsPerFrame) {
        std::vector<Vector2> points;
        for (int i = 0; i <= 10; ++i) points.push_back(kMiddle - Vector2(0, pixelsPerFrame * i));
        Stroke(points);
    }
};

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestWithoutClickingARow) {
    ScrollView& view = MakeView();
    int clicks = 0;
    int changes = 0;
    Make<TouchArea>(view.Content(), "Row").Stretch().With<Button>()->onClick.Add({&view, [&] { ++clicks; }});
    view.onValueChanged.Add({&view, [&](float) { ++changes; }});

    Drag(25);
    const float released = view.Offset();
    EXPECT_NEAR(released, 240, 20);
    Wait(4);
    EXPECT_GT(view.Offset(), released + 300);
    // The count is cleared once the glide should be over, so a change in the next second would
    // show that the view still moves.
    changes = 0;
    Wait(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(clicks, 0);
    Stroke({kMiddle});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ItSpringsBackFromBeyondItsEndsAndTheWheelStopsAtThem) {
    ScrollView& view = MakeView();
    Drag(-40);
    // The stroke pulls 400 past the start, but the view gives way by less than 300.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Wait(1);
    EXPECT_EQ(view.Offset(), 0);

    view.SetNormalizedPosition(0.99f);
    lumi::Run::Get<InputQueue>().Wheel(-10);
    Wait(1);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);

    view.Content().SetSize({600, 400});
    Wait(2);
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(ScrollViewTest, TheLongGlideLastsLongerAfterAShortFlickThanAfterALongDrag) {
    auto& view = MakeView<ScrollRectEx>();
    // A drag of 100 pixels keeps the slow rate for about 0.8 seconds and one of 960 for about
    // 0.25; the rate is read 0.05 seconds before and after that moment.
    for (const auto& [pixelsPerFrame, glideTime] : {std::pair{10.0f, 0.8f}, {96.0f, 0.25f}}) {
        Drag(pixelsPerFrame);
        Wait(glideTime - 0.05f);
        EXPECT_EQ(view.DecelerationRate(), 0.8f);
        Wait(0.1f);
        EXPECT_EQ(view.DecelerationRate(), ScrollView::kDefaultDecelerationRate);
    }
}

}  // namespace
}  // namespace lumi
