/*
 * Builds the toast as a stretched root with one panel at the top edge and wrapped text in it.
 */
#include "frame/dialogs/MessagePanel.h"
#include "skin/Pieces.h"

namespace lumi {

void BuildMessagePanel(Node& root) {
    const auto panel = Placed(root).Stretch().With<MessagePanel>();
    panel->UiType = UIType::Message;
    // With its pivot on top and a height of 140, an offset of 300 puts the panel's lower edge 160
    // above the screen. `OnShow` starts its slide from the same offset.
    const auto content = skin::Panel(root, "Content").Size(960, 140).Pivot(kTop).At(kTop, 0, 300);
    content.With<Canvas>(SortLayer::Dailog, 100);
    panel->m_Content = content;
    panel->m_ContentText =
        skin::Label(content, "ContentText", skin::kAmount.Sized(42).Wrapped()).Stretch(40, 14, 40, 14);
}

}  // namespace lumi
