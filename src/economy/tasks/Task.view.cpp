/*
 * Builds one row of the tasks panel: text and progress bar on the left, experience in the middle,
 * button on the right. The row's logic fills in the texts and values later.
 */
#include "economy/tasks/Task.h"

#include "engine/ui/Layout.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi {

Placed<Task> MakeTask(const NodeRef& parent, std::string name) {
    constexpr float kLeftColumn = -120;
    const auto row = skin::Card(parent, std::move(name), skin::kCream, 36).Size(960, 200).With<Task>();
    // Gives the parent's layout the same size as the card.
    row.With<LayoutElement>(Vector2{960, 200});
    // ShowProgress paints the button with one of these two, depending on whether the task can be
    // collected.
    row->m_GoColor = skin::kTeal;
    row->m_CollectColor = skin::kGreen;

    row->m_Text = skin::Label(row, "Text", skin::kAmount.Sized(42).Aligned(kLeft)).Size(640, 60).At(kLeftColumn, 44);
    const auto bar = skin::ProgressBar(row, "Progress", 1, skin::kAmber, skin::kSand).Size(480, 44).At(-200, -40);
    row->Progress = bar;
    row->m_ProgressText = skin::Label(bar, "ProgressText", skin::kNote.Sized(30).Colored(skin::kInk)).Stretch();

    const auto exp = skin::Pill(row, "Exp", skin::kNight).Size(140, 60).At(130, -40);
    skin::Icon(exp, "Star", "star", 48).At(kLeft, 32, 0);
    // The star is 48 wide round 32 and so ends at 56, where the text begins.
    row->m_AddExpText = skin::Label(exp, "AddExpText", skin::kLight.Sized(32)).Stretch(56, 0, 10, 0);

    const auto button = skin::Button(row, "CompleteButton", "GO", skin::kTeal, {220, 112}).At(kRight, -140, 0);
    row->CompleteButton = button;
    row->m_BtnImage = Ref<Node>(button.GetNode().Find("Face"))->Get<Image>();
    row->m_BtnText = skin::CaptionOf(button);
    // Shares the button's place; ShowProgress shows one or the other.
    row->m_RewardedMark = skin::Tick(row, "RewardedMark", 100).At(kRight, -140, 0);
    return row;
}

}  // namespace lumi
