/*
 * Builds small node trees on a canvas, lets frames run, and compares sizes and positions with
 * figures worked out by hand. Layouts are read after Frame or RebuildLayout, the slider's fill
 * straight after its value is set.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AColumnGrowsWithItsShownChildrenAndClosesTheirGaps) {
    const LineOptions options{.spacing = 10, .padding = {.top = 5}, .fit = FitSize::Height};
    Node& column = Make<VerticalLayout>(canvas, "Column", options).Size(300, 0).GetNode();
    Node& first = *Group(column, "First");
    Node& second = Group(column, "Second").With<LayoutElement>(Vector2(-1, 40)).GetNode();
    Node& third = *Group(column, "Third").Pivot(kTopLeft);
    Group(column, "Badge").With<LayoutElement>()->SetIgnored(true);
    Frame();
    // The height is 5 of padding, 100 + 40 + 100 for the three children and two gaps of 10, so
    // 265; the ignored Badge adds neither height nor gap. Third's top lies 5 + 100 + 10 + 40 + 10
    // = 165 down.
    EXPECT_EQ(column.Size(), Vector2(300, 265));
    EXPECT_EQ(third.AnchoredPosition(), Vector2(100, -165));

    first.SetActive(false);
    second.Destroy();
    RebuildLayout(column);
    EXPECT_EQ(column.Size().y, 105);
    EXPECT_EQ(third.AnchoredPosition().y, -5);

    // Nothing has changed for the layout, so it leaves an animated child alone.
    Frame();
    Frame();
    third.SetAnchoredPosition({7, 7});
    Frame();
    EXPECT_EQ(third.AnchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, NestedLayoutsFollowATextInTheSameFrame) {
    Node& outer = Make<HorizontalLayout>(canvas, "Outer", LineOptions{.fit = FitSize::Width}).GetNode();
    const auto inner =
        Make<HorizontalLayout>(outer, "Inner", LineOptions{.fit = FitSize::Width, .measuresTexts = true});
    const auto text = Make<Text>(inner, "Text", "A");
    Group(outer, "Icon");
    Frame();
    text->SetText("A longer text");
    Frame();
    EXPECT_FLOAT_EQ(outer.Size().x, text->PreferredSize().x + 100);
}

TEST_F(LayoutTest, AGridFillsRowsAndCentresThem) {
    const auto grid =
        Make<GridLayout>(canvas, "Grid", GridOptions{.cellSize = {90, 50}, .spacing = {10, 10}}).Size(300);
    for (int i = 0; i < 4; ++i) Group(grid, "Cell");
    const Node& last = grid.GetNode().Child(3);
    Frame();
    // Three columns of 90 with two gaps take 290 of the 300, so the fourth cell opens a second
    // row: its centre is at -145 + 45 = -100, and the two rows sit at 30 and -30.
    EXPECT_EQ(last.LocalPosition(), Vector2(-100, -30));
    EXPECT_EQ(last.Size(), Vector2(90, 50));

    grid->SetColumns(1);
    Frame();
    EXPECT_EQ(last.LocalPosition(), Vector2(0, -90));
}

TEST_F(LayoutTest, ASliderKeepsItsValueInRangeAndItsFillRound) {
    const auto slider = Make<Slider>(canvas, "Slider", 100).Size(400, 40);
    slider->m_Fill = Group(slider, "Fill");
    // At 1 of 100 the plain share would be 4 wide, but the fill never gets narrower than its
    // height of 40; 150 is held at 100 and fills all 400.
    for (const auto& [value, width] : {std::pair{50, 200}, {1, 40}, {150, 400}}) {
        slider->SetValue(value);
        EXPECT_FLOAT_EQ(slider->m_Fill->Size().x, width);
    }
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_FALSE(slider->m_Fill->ActiveSelf());
}

}  // namespace
}  // namespace lumi
