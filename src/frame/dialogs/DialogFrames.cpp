/*
 * Builds the nodes that a dialog's view fills and sets the dialog's fields to match. Each function
 * stores a content node in `m_Content` and picks the `ShowType` by which `UIBase` animates it.
 * Both must be set before `UIBase::Show` runs, because it reads them to decide whether there is an
 * animation at all.
 */
#include "frame/dialogs/DialogFrames.h"

#include "frame/dialogs/FullScreenDialog.h"

namespace lumi::skin {

Placed<Node> Dialog(UIBase& dialog, std::string title, Vector2 size) {
    Dimmer(Placed(dialog).Stretch()).With<DialogMaskPanel>();
    const auto body = Panel(dialog, "Content").Size(size.x, size.y);
    if (!title.empty()) Ribbon(body, "Title", std::move(title)).At(kTop, 0, 0);
    dialog.m_Content = body;
    dialog.ShowType = PanelShowType::Largen;
    return body;
}

Placed<Node> Overlay(UIBase& dialog) {
    Dimmer(Placed(dialog).Stretch()).With<DialogMaskPanel>();
    const auto content = Group(dialog, "Content").Stretch();
    // The fade works on the canvas group of the whole dialog and not on this node, yet `m_Content`
    // must be set: without it `IsAnimated` is false and the dialog would appear and vanish with no
    // fade.
    dialog.m_Content = content;
    dialog.ShowType = PanelShowType::Fade;
    return content;
}

Placed<Node> Page(FullScreenDialog& dialog, std::string title, std::string_view scenery) {
    // A page has no mask panel, so the scenery itself is made the target for taps that hit nothing
    // else.
    Landscape(Placed(dialog).Stretch(), "Scenery", "Textures/bg/bg_" + std::string(scenery))->SetRaycastTarget(true);
    const auto content = Group(dialog, "Content").Stretch();
    const auto body = Group(content, "Body").Stretch(0, 2 * kTopBarInset, 0, 0);
    Label(content, "Title", kTitle.Sized(60), std::move(title)).Size(440, 80).At(kTop, 0, -kTopBarInset);
    dialog.m_CloseBtn = BackButton(content, "CloseBtn");
    dialog.m_Content = content;
    dialog.ShowType = PanelShowType::Fade;
    // `UIManager` reports an open dialog of this type in its effect layer event.
    dialog.UiType = UIType::Panel;
    return body;
}

}  // namespace lumi::skin
