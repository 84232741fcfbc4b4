/*
 * Builds two small pieces of the daily game, a butterfly and a reward box, each on a root node
 * that it is handed. Each builder adds the piece's component, gives it its references and sets up
 * an Animator with looping states. The butterfly has three wing beats, chosen by trigger; the box
 * has a single bobbing state.
 */
#include "crossword/daily/DailyButterfly.h"
#include "crossword/daily/DailyRewardBox.h"
#include "crossword/daily/DailyViews.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

constexpr float kButterflySize = 170;

/// The wings beat about the body: quickly in flight, slowly with rests while the butterfly sits.
void AddWingBeat(DailyButterfly& butterfly, const Ref<Node>& wings) {
    // Makes a state from the width the wings fold to, the time of half a beat and the rest before
    // each beat. A beat in "Fly" takes 2 x 0.07 = 0.14 seconds, one in "Stop" 0.9 + 2 x 0.22 =
    // 1.34.
    const auto beat = [wings](float closed, float time, float rest) {
        return [wings, closed, time, rest](const Sequence& timeline) {
            // A change of state can cut a beat short, so each state starts from open wings.
            wings->SetLocalScale(1);
            timeline.AppendInterval(rest)
                .Append(ScaleXTo(wings, closed, time).SetEase(Ease::InOutSine))
                .Append(ScaleXTo(wings, 1, time).SetEase(Ease::InOutSine))
                .SetLoops(kForever);
        };
    };
    auto& animator = butterfly.GetNode()
                         .Add<Animator>()
                         .AddState("Fly", beat(0.2f, 0.07f, 0))
                         .AddState("Stop", beat(0.35f, 0.22f, 0.9f))
                         .AddState("FlyAway", beat(0.15f, 0.05f, 0));
    animator.AddTrigger("fly", "Fly").AddTrigger("stop", "Stop").AddTrigger("flyaway", "FlyAway");
    butterfly.ButterFlyAni = animator;
}

}  // namespace

void BuildDailyButterfly(Node& root) {
    root.SetName("DailyButterfly");
    root.SetSizeDelta(Vector2(kButterflySize));
    auto& butterfly = root.Add<DailyButterfly>();
    // Shadow, wings and body are made in this order so that each lies over the one before.
    Make<Image>(root, "Shadow", Sprite::Glow(), skin::kTextShadow).Size(110, 130).At(8, -10);
    // One picture holds both wings about the body, so narrowing it folds them.
    const Ref<Image> wings = skin::Icon(root, "Wings", "butterfly_wing", kButterflySize);
    skin::Icon(root, "Body", "butterfly_body", kButterflySize);
    butterfly.ButterColorImage = {wings};
    AddWingBeat(butterfly, wings->GetNode());
}

void BuildDailyRewardBox(Node& root) {
    root.SetName("DailyRewardBox");
    auto& box = root.Add<DailyRewardBox>();
    // Glow, box and lid share one group, so the shake moves them as one piece.
    const auto gift = Group(root, "TurntableRect").Size(170);
    skin::Halo(gift, "Glow", 280, skin::kGold.WithAlpha(0.7f));
    skin::Icon(gift, "Box", "gift_box_purple", 160);
    skin::Icon(gift, "Lid", "gift_lid_purple", 160);
    const Ref<Node> bob = gift;
    gift->Add<Animator>().AddState("Bob", [bob](const Sequence& timeline) {
        // One round lasts 0.5 + 1.6 = 2.1 seconds, most of it at rest.
        timeline.Append(ShakeRotation(bob, 0.5f, 10, 12)).AppendInterval(1.6f).SetLoops(kForever);
    });
    box.m_TurntableRect = gift;
}

}  // namespace lumi
