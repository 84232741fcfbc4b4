/*
 * Builds the badge's nodes, fills the fields that WordPassButton uses and records the badge as the
 * current one.
 */
#include "economy/pass/WordPassButton.h"

#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "frame/widgets/RemindMark.h"

namespace lumi {

Placed<WordPassButton> MakeWordPassButton(const NodeRef& parent, std::string name) {
    const auto badge = Make<WordPassButton>(parent, std::move(name)).Size(136);
    badge->m_Rect = badge;
    WordPassButton::Current() = badge;

    const auto button = skin::RoundButton(badge, "Btn", "ticket", "Word Pass");
    badge->m_Btn = button;
    // Icons fly to the button's child named "Icon", so that name has to match what RoundButton
    // creates.
    badge->m_TargetRect = button.GetNode().Find("Icon");
    badge->m_TargetRect->SetAnchoredPosition({0, 8});
    const auto bar = skin::Pill(button, "Bar", skin::kCream).Size(124, 28).At(12, -54);
    // The maximum of 1 holds until UpdateWordPass sets the real need. The inset of 20 starts the
    // bar at -30, just under the level disc, whose right edge is at -27.
    badge->m_ExpProgress = skin::ProgressBar(bar, "ExpProgress", 1, skin::kGreen, skin::kSand).Stretch(20, 3, 3, 3);
    const auto level = skin::Pill(button, "Level", skin::kAmber).Size(50).At(-52, -48);
    badge->m_LevelText =
        skin::Label(level, "LevelText", skin::LettersOn(skin::kAmount.Sized(30), skin::kAmber)).Stretch(4);
    badge->m_Mark = MakeRemindMark(button, "Mark");

    badge->m_ExpParent = Group(badge, "ExpParent");
    // A recipe run on a new node for each flying star.
    badge->m_ExpPrefab = [](Node& root) { Placed(root).Size(64).With<Image>(skin::IconSprite("star")); };
    return badge;
}

}  // namespace lumi
