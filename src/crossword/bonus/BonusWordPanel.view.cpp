/*
 * Lays out the bonus word dialog and hands the parts the panel works with later to its public
 * fields. The list is left empty here: the panel gets the grid that holds the words and a builder
 * for one entry.
 */
#include "crossword/bonus/BonusWordPanel.h"

#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Controls.h"

namespace lumi {
namespace {

void BuildWordItem(Node& root) {
    const auto item = skin::Pressable(root, "Word", {0, 0}).Stretch();
    // The grid has no vertical spacing, so this inset of 7 above and below leaves a gap of 14
    // between two faces, while the pressable area still fills its whole cell.
    skin::Card(item, "Face", skin::kSand, 28).Stretch(0, 7, 0, 7);
    skin::Label(item, "Text", skin::kAmount).Stretch(20, 14, 20, 14);
}

}  // namespace

void BuildBonusWordPanel(Node& root) {
    auto& panel = root.Add<BonusWordPanel>();
    const auto body = skin::Dialog(panel, "Bonus Words", {900, 1120});
    panel.m_CloseBtn = skin::CloseButton(body);

    skin::Icon(body, "Piggy", "piggy", 130).At(kTop, -290, -165);
    skin::Label(body, "Note", skin::kNote.Wrapped().Aligned(kLeft),
                "Each bonus word saves 2 coins\nin your piggy bank.")
        .Size(560, 100)
        .At(kTop, 85, -170);

    panel.m_Parent = skin::Scroller(body, "List").Stretch(50, 255, 50, 215)->Content();
    // Two cells of 390 and a gap of 16 make 796, which just fits the 800 left of the 900 wide
    // dialog after 50 on either side.
    panel.m_Parent->Add<GridLayout>(GridOptions{.cellSize = {390, skin::kTouchSize},
                                                .spacing = {16, 0},
                                                .columns = 2,
                                                .alignment = kTop,
                                                .fit = FitSize::Height});
    // Only stored here, not run; it has to build a complete entry from an empty root.
    panel.m_ItemObj = BuildWordItem;

    panel.m_DictionaryBtn =
        skin::IconButton(body, "DictionaryBtn", "📖", "DICTIONARY", skin::kTeal, {560, 128}).At(kBottom, 0, 120);
}

}  // namespace lumi
