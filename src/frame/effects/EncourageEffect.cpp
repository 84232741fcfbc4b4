/*
 * Plays the praise banner as one sequence of tweens on its scale, alpha and height, then reports
 * back and destroys the node.
 */
#include "frame/effects/EncourageEffect.h"

#include "engine/motion/Tweens.h"

namespace lumi {
namespace {

constexpr float kStepTime = 0.2f;
constexpr float kHoldTime = 0.8f;

}  // namespace

void EncourageEffect::ShowEffect(int bannerNumber, std::string praise, Action onComplete) {
    Node& node = GetNode();
    CanvasGroup->SetAlpha(0.3f);
    node.SetLocalScale(0.7f);
    EncourageText->SetText(std::move(praise));
    const bool exists = bannerNumber >= 1 && bannerNumber <= std::ssize(BannerSpriteList);
    // Banner 3 takes index 2, while 0 or a number past the end takes index 0. The list must not be
    // empty, or `at` throws.
    BannerImage->SetSprite(BannerSpriteList.at(exists ? bannerNumber - 1 : 0));

    // The growth starts at 0.1 s, halfway through the 0.2 s fade in. The height to drop to is
    // worked out now, so the node must be in place before the call.
    Sequence(this)
        .Append(FadeTo(CanvasGroup, 1, kStepTime))
        .Insert(kStepTime / 2, ScaleTo(node, 1.3f, kStepTime))
        .AppendInterval(kHoldTime)
        .Append(MoveYTo(node, Space::World, node.Position().y - kDropDistance, kStepTime))
        .Join(FadeTo(CanvasGroup, 0, kStepTime))
        .AppendInterval(kHoldTime)
        .OnComplete({this, [this, onComplete = std::move(onComplete)] {
                         // Called before the node is destroyed, so the callback still finds the
                         // banner there.
                         onComplete();
                         GetNode().Destroy();
                     }});
}

}  // namespace lumi
