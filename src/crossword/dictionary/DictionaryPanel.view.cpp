/*
 * Builds the dictionary dialog: a card with a clipped viewport, the row of pages inside it, and
 * the arrows with the page number below. The row and the arrows start hidden, and DictionaryPanel
 * shows them once it has words. Everything the panel uses later is handed over here through its
 * public fields.
 */
#include "crossword/dictionary/DictionaryPanel.h"

#include "crossword/dictionary/DicPage.h"
#include "engine/motion/Tweens.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Controls.h"

namespace lumi {
namespace {

// Size of both a page and a grid cell, so one turn moves the row by 860 units plus the grid's
// spacing.
constexpr Vector2 kPageSize{860, 850};

Placed<DicPage> MakePage(const NodeRef& row) {
    const auto page = skin::Scroller<DicPage>(row, "DicPage");
    Node& content = page->Content();
    content.Add<VerticalLayout>(LineOptions{.padding = {40, 26, 40, 0},
                                            .alignment = kTop,
                                            .fit = FitSize::Height,
                                            .measuresTexts = true,
                                            .stretches = true});
    TextStyle style = skin::kBody.Sized(38).Aligned(kTopLeft).Overflowing().WithMarkup();
    style.lineSpacing = 1.45f;
    page->m_Message = skin::Label(content, "Message", style).Hidden();
    page->m_Loading = skin::Spinner(page, "Loading", 120, skin::kUmber);
    // A page waits for its word only briefly, so its indicator turns quicker than others.
    KillTweens(page->m_Loading);
    // Has to follow the kill above, which would otherwise end this turn too.
    RotateTo(page->m_Loading, -360, 0.8f).SetEase(Ease::Linear).SetLoops(kForever);
    page->m_CreditSize = 30;
    return page;
}

Placed<Button> MakeArrow(const NodeRef& parent, std::string name, std::string_view symbol) {
    const auto arrow = skin::Pressable(parent, std::move(name), Vector2(skin::kTouchSize));
    skin::Pill(arrow, "Face", skin::kTeal).Stretch(6);
    skin::Symbol(arrow, "Icon", symbol, 84);
    return arrow.Hidden();
}

}  // namespace

void BuildDictionaryPanel(Node& root) {
    auto& panel = root.Add<DictionaryPanel>();
    const auto body = skin::Dialog(panel, "Dictionary", {940, 1160});
    panel.m_CloseBtn = skin::CloseButton(body);

    const auto window = skin::Card(body, "Window", skin::kSand).Size(kPageSize.x, kPageSize.y + 20).At(0, 42);
    // The inset of 10 at top and bottom takes up the 20 units that the window is taller than a
    // page.
    const auto viewport = Group(window, "Viewport").Stretch(0, 10, 0, 10);
    viewport->SetClipsChildren(true);
    // As many columns as pages keep them all on one line. The left pivot and anchor make x = 0
    // show the first page, which is why the panel's rest position is negative.
    const auto row =
        Make<GridLayout>(viewport, "PageParent", GridOptions{.cellSize = kPageSize, .columns = DictionaryPanel::kPages})
            .Size(kPageSize.x * DictionaryPanel::kPages, kPageSize.y)
            .Pivot(kLeft)
            .At(kLeft, 0, 0)
            .Hidden();
    panel.m_PageParent = row;
    panel.m_LayoutGroup = row;
    // Pushed in the order they are created, so that list positions match sibling positions, as
    // UpdatePage keeps them afterwards.
    for (int place = 0; place < DictionaryPanel::kPages; ++place) panel.m_DicPageList.push_back(MakePage(row));

    panel.m_LeftBtn = MakeArrow(body, "LeftBtn", "chevron_left").At(kBottom, -230, 98);
    // This text stays when the panel gets no words, because the page number is written only once
    // there are some.
    panel.m_PageNumText = skin::Label(body, "PageNumText", skin::kAmount, "No words found yet").At(kBottom, 0, 98);
    panel.m_RightBtn = MakeArrow(body, "RightBtn", "chevron_right").At(kBottom, 230, 98);
}

}  // namespace lumi
