/*
 * Builds the overlays of the tutorials: the swipe guide, whose parts stay hidden until it begins,
 * and the tip on bonus words, which is visible at once. Both rely on canvas sorting orders that
 * the guide code shares when it lifts game objects above the masks.
 */
#include "crossword/guide/GuideCrossModeController.h"
#include "crossword/wheel/LineDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineSegment.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

void BuildGuideLine(Node& root) {
    root.Add<LineSegment>(30.0f);
}

}  // namespace

void BuildGuideSlidePanLetter(Node& root) {
    Placed(root).Stretch();
    auto& guide = root.Add<GuideSlidePanLetter>();
    root.Add<Canvas>(SortLayer::UpUI, 8);
    guide.Mask = skin::Dimmer(root, "Mask").Hidden();
    const auto content = Make<Canvas>(root, "Content", SortLayer::UpUI, 11).Stretch().Hidden();
    guide.Content = content;
    const auto tip = skin::Card(content, "TipPanel", skin::kNight.WithAlpha(0.85f), 40).Size(900, 120).At(0, 90);
    guide.TipPanel = tip;
    guide.TipText = skin::Label(tip, "TipText", skin::kTitle.Sized(50).WithMarkup()).Stretch(30, 10, 30, 10);
    // The pivot near the upper left is the point that is placed on a letter, so the hand hangs
    // below it.
    const auto finger = Make<Canvas>(root, "FingerObj", SortLayer::UpUI, 13).Size(150).Pivot({0.3f, 0.9f}).Hidden();
    guide.FingerObj = finger;
    skin::Icon(finger, "Finger", "hand", 150).Rotated(10);
    guide.m_LinePrefab = BuildGuideLine;
}

void BuildBonusLimitGuide(Node& root) {
    Placed(root).Stretch();
    auto& tip = root.Add<ShowTipGuide>();
    // The tip's canvas stays under order 10, to which ShowTipGuide lifts the objects it points at.
    root.Add<Canvas>(SortLayer::UpUI, 8);
    skin::Dimmer(root, "Mask");
    const auto panel = skin::Panel(root, "TipPanel").Size(820, 420).At(kBottom, 0, 620);
    skin::Label(panel, "Title", skin::kHeading, "Bonus words").Size(700, 70).At(kTop, 0, -70);
    skin::Label(panel, "Body", skin::kBody.Sized(38),
                "Every word of this level has four or more letters, so three-letter bonus words do not count here.")
        .Size(720, 160)
        .At(0, 10);
    tip.GotIT = skin::Button(panel, "GotIT", "GOT IT", skin::kGreen, {360, 120}).At(kBottom, 0, 80);
}

}  // namespace lumi
