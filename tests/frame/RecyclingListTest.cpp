/*
 * Drives the scrolling lists that reuse a few cells for many items, through a real scroll view on
 * the test canvas. MakeList builds the view and its list, Fill writes each item's index into the
 * cell's tag, and the tests then scroll, click or drag and compare tags and positions with what
 * the list believes it shows. Frames must pass after a scroll or a click before cells are checked,
 * because the lists do their work and their glides over frames.
 */
#include "frame/scroll/ExpandCircularScrollRect.h"
#include "frame/scroll/LoopScrollRect.h"
#include "frame/scroll/PageViewCircularScrollRect.h"
#include "skin/Controls.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

/// Cells keep the index that they were last filled with in their tag.
class RecyclingListTest : public EngineTest {
protected:
    // Replaces the view member, so a second call in one test leaves ShownCells looking at the
    // newest list. The caller must still call Init and ShowList before there are cells.
    template <class T>
    T& MakeList(Vector2 cellSize, Axis axis = kVertical) {
        view = skin::Scroller(canvas, "List", axis).Size(600, 1000);
        T& list = view->GetNode().Add<T>();
        list.m_CellTemplate = [=](Node& cell) { cell.SetSizeDelta(cellSize); };
        return list;
    }

    static void Fill(Node& cell, int index) { cell.SetTag(std::to_string(index)); }

    // Compares in both directions: each item that holds a cell must find its own tag and place on
    // it, and the number of distinct tags on active cells must match, which exposes a stray cell
    // left active with an old tag.
    void ExpectEveryCellShowsItsItem(const CircularScrollRect& list) const {
        int cells = 0;
        for (const CellInfo& info : list.CellInfos()) {
            if (!info.obj) continue;
            ++cells;
            EXPECT_EQ(info.obj->Tag(), std::to_string(info.Index));
            EXPECT_EQ(info.obj->AnchoredPosition(), info.pos);
        }
        EXPECT_EQ(std::ssize(ShownCells()), cells);
    }

    // The set sorts tags as text, so "10" comes before "2"; the first entry is the lowest index
    // only while the tags have equal length.
    std::set<std::string> ShownCells() const {
        std::set<std::string> tags;
        for (int i = 0; i < view->Content().ChildCount(); ++i) {
            if (const Node& cell = view->Content().Child(i); cell.ActiveSelf()) tags.insert(cell.Tag());
        }
        return tags;
    }

    Ref<ScrollView> view;
};

TEST_F(RecyclingListTest, ALongListScrollsWithAHandfulOfCells) {
    auto& list = MakeList<CircularScrollRect>({600, 100});
    list.m_Spacing = 10;
    list.Top = 20;
    list.Init({&list, Fill});
    list.ShowList(200, 5);
    // Item 3 lies at 20 + 3 * (100 + 10) = 350 below the top, and y grows upwards. The offset 460
    // is 20 + 4 * 110, the place of index 4, the fifth item.
    EXPECT_EQ(list.CellInfos()[3].pos, Vector2(0, -350));
    EXPECT_EQ(view->Offset(), 460);

    for (float position : {0.3f, 1.0f, 0.01f, 0.0f}) {
        view->SetNormalizedPosition(position);
        Frame();
        ExpectEveryCellShowsItsItem(list);
    }
    // A start far past the end stops at the last item. About ten cells of 110 fit in a height of
    // 1000, so 24 leaves room for spares but not for a cell per item.
    list.ShowList(200, 999);
    EXPECT_TRUE(list.CellInfos().back().obj);
    EXPECT_LE(view->Content().ChildCount(), 24);

    // The count of zero leaves the three cells standing, and content shorter than the view is
    // still as tall as the view.
    list.ShowList(3);
    list.ShowList(0);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("0", "1", "2"));
    EXPECT_EQ(view->Content().Size().y, 1000);
}

TEST_F(RecyclingListTest, AGridFillsLinesAcrossItsAxis) {
    for (const auto& [axis, place] : {std::pair{kVertical, Vector2(200, -50)}, {kHorizontal, Vector2(100, -100)}}) {
        auto& list = MakeList<CircularScrollRect>({100, 50}, axis);
        list.m_Row = 5;
        list.Init({&list, Fill});
        list.ShowList(500);
        EXPECT_EQ(list.CellInfos()[7].pos, place);
        EXPECT_FALSE(list.CellInfos().back().obj);
    }
}

TEST_F(RecyclingListTest, OpeningARowMakesRoomAndCellsThatComeBackAreFilled) {
    auto& list = MakeList<ExpandCircularScrollRect>({600, 200});
    list.m_Spacing = 10;
    list.m_ExpandTipsHeight = 380;
    list.m_TipsSpacing = 20;
    std::vector<std::pair<int, bool>> animated;
    list.Init({&list, [&](Node& cell, int index, bool, bool isOpen, bool isShowAni) {
                   Fill(cell, index);
                   if (isShowAni) animated.emplace_back(index, isOpen);
               }});
    // No row stands open after these two clicks: the height is still 10 * (200 + 10) = 2100.
    list.ShowList(10, 0, false, 1);
    list.OnClickCell(1, true);
    list.OnClickCell(9, true);
    EXPECT_EQ(view->Content().Size().y, 2100);

    list.OnClickCell(2, true);
    Wait(0.5f);
    // The open row adds its tips and their spacing, 380 + 20 = 400, to the content: 2100 becomes
    // 2500.
    EXPECT_EQ(list.CellInfos()[2].pos.y, -430);
    EXPECT_EQ(list.CellInfos()[3].pos.y, -1050);
    EXPECT_EQ(view->Content().Size().y, 2500);

    // Opening row 0 also closes row 2, and the second click comes before that glide has ended. The
    // recorded order shows the opening row filled before the one that closes.
    list.OnClickCell(0, true);
    list.OnClickCell(0, false);
    Wait(0.5f);
    ExpectEveryCellShowsItsItem(list);
    EXPECT_EQ(animated, (std::vector<std::pair<int, bool>>{{2, true}, {0, true}, {2, false}, {0, false}}));

    // Cells that are recycled in the middle of their glide.
    list.OnClickCell(0, true);
    view->SetNormalizedPosition(1);
    Wait(0.5f);
    ExpectEveryCellShowsItsItem(list);
}

TEST_F(RecyclingListTest, AQuickDragTurnsOnePageAndASlowOneNone) {
    auto& pages = MakeList<PageViewCircularScrollRect>({600, 1000}, kHorizontal);
    pages.Init({&pages, Fill});
    pages.ShowList(3);
    // The resize appends the end point once, and framesAtRest more times to hold the finger still
    // before it lifts. The wait lets the page settle before its index is read.
    const auto drag = [&](float pixels, int framesAtRest) {
        std::vector<Vector2> points{kMiddle, kMiddle + Vector2(pixels / 2, 0)};
        points.resize(3 + framesAtRest, kMiddle + Vector2(pixels, 0));
        Stroke(points);
        Wait(2);
        return pages.NowIndex();
    };
    // The same 200 pixels, a third of a page, turn the page only when the finger lifts while
    // moving. Page 2 is the last of three, so a further drag stays there.
    EXPECT_EQ(drag(-200, 30), 0);
    EXPECT_EQ(drag(-200, 0), 1);
    EXPECT_NEAR(view->Offset(), 600, 1);
    EXPECT_EQ(drag(-200, 0), 2);
    EXPECT_EQ(drag(-200, 0), 2);
    EXPECT_EQ(drag(200, 0), 1);
}

TEST_F(RecyclingListTest, ALoopingListMovesToALineAndNeverRunsOutOfLines) {
    struct Line : LoopScrollRectItem {
        void RefreshItem(int index) override { Fill(GetNode(), index); }
    };
    view = skin::Scroller(canvas, "List").Size(600, 1000);
    auto& list = view->GetNode().Add<LoopScrollRect>();
    list.ScrollRect = view;
    list.ItemCell = [](Node& line) { Placed(line).Size(600, 90).With<Line>(); };
    list.RefreshScrollView(0, 3);
    EXPECT_EQ(view->Content().ChildCount(), 11);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("0", "1", "2"));

    list.CurShowPlace = ShowPlaceType::Center;
    list.RefreshScrollView(2, 100);
    EXPECT_EQ(view->Offset(), 0);
    list.MoveToItemByIndex(54, 0.5f);
    // The view is switched off while the list glides, so it must be enabled again once the half
    // second is over.
    EXPECT_FALSE(view->Enabled());
    Wait(0.6f);
    EXPECT_TRUE(view->Enabled());
    EXPECT_EQ(*ShownCells().begin(), "50");

    // Eighteen lines are more than the eleven made at first, so a view that grows must get new
    // ones.
    view->GetNode().SetSize({600, 1800});
    Frame();
    EXPECT_EQ(ShownCells().size(), 18);
}

}  // namespace
}  // namespace lumi
