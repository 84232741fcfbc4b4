/*
 * Builds the node tree of the level complete panel and stores its pieces in the component's
 * fields, through which the panel's own code drives them. Each piece is put at its resting place
 * and none is hidden here. The reward box comes from a helper and hangs on the progress panel, so
 * it moves and fades with that panel.
 */
#include "events/common/ActivityCompletePanel.h"
#include "crossword/widgets/Iridel.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

// The four reward pictures share one spot and none is switched off here, so the panel has to pick
// which one shows. At scale 0.62 the 260 units of the box cover about 161, from x 229 to 391, just
// right of the progress bar, which ends at 210.
void BuildRewardBox(ActivityCompletePanel& panel, const NodeRef& parent) {
    const auto box = Make<CanvasGroup>(parent, "RewardRect").Size(260).At(310, 0).Scaled(0.62f);
    // Both fields refer to the same node, one to fade it and one to move or scale it.
    panel.m_RewardCG = box;
    panel.m_RewardRect = box;
    skin::Halo(box, "Halo", 400);
    panel.m_RewardCoinObj = skin::Icon(box, "RewardCoinObj", "coins", 240);
    panel.m_RewardBigCoinObj = skin::Icon(box, "RewardBigCoinObj", "coin_bag", 240);
    panel.m_RewardHintObj = skin::Icon(box, "RewardHintObj", "hint", 240);
    panel.m_RewardSaleObj = skin::Icon(box, "RewardSaleObj", "gift", 240);
    panel.m_RewardNumText = skin::Label(box, "RewardNumText", skin::kTitle.Sized(68)).At(0, -180);
}

}  // namespace

Placed<ActivityCompletePanel> MakeActivityCompletePanel(const NodeRef& parent) {
    const auto root = Make<ActivityCompletePanel>(parent, "CompletePanel").Stretch();
    ActivityCompletePanel& panel = *root;
    panel.m_CanvasGroup = root.With<CanvasGroup>();

    panel.m_Logo = skin::Ribbon(root, "Logo", "Level Complete!").Size(720, 136).At(0, 680);
    panel.m_TextCG = Make<CanvasGroup>(root, "TextCG").At(0, 545);
    skin::Label(panel.m_TextCG, "Text", skin::LettersOnPicture(skin::kTitle.Sized(44)),
                "Every word adds to your Light");
    panel.m_Iridel = MakeIridel(Group(root, "IridelParent").At(0, 290), "Iridel");

    const auto progress = skin::Panel(root, "SliderParentCG").Size(860, 230).At(0, -290);
    panel.m_SliderParentCG = progress.With<CanvasGroup>();
    skin::Label(progress, "Caption", skin::kAmount.Aligned(kLeft), "Event progress").Size(420, 60).At(-170, 42);
    // The right edge, 135 + 75 = 210, lines up with the end of the bar below.
    panel.m_ProgressText =
        skin::Label(progress, "ProgressText", skin::kAmount.Aligned(kRight)).Size(150, 60).At(135, 42);
    panel.m_Slider = skin::ProgressBar(progress, "Slider", 1, skin::kGreen, skin::kSand).Size(590, 52).At(-85, -38);
    BuildRewardBox(panel, progress);

    const auto next = skin::Button(root, "NextBtn", "CONTINUE", skin::kGreen, {580, 150}).At(0, -680);
    panel.m_NextBtn = next;
    panel.m_NextText = skin::CaptionOf(next);
    panel.m_NextParticle = skin::Twinkle(next, "NextParticle", skin::Starts::OnPlay).Stretch(-10);
    return root;
}

}  // namespace lumi
