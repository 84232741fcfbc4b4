/*
 * Runs a small state machine on one node, whose scale shows which state has taken effect.
 */
#include "engine/ui/Animator.h"

#include "engine/motion/Tweens.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, TriggersAndParametersPlayStatesWhileItIsEnabled) {
    const auto animator = Make<Animator>(canvas, "Gift");
    const Ref<Node> gift = animator;
    animator->AddState("closed", [gift](const Sequence&) { gift->SetLocalScale(1); })
        .AddState(
            "opening", [gift](const Sequence& timeline) { timeline.Append(ScaleTo(gift, 2, 0.5f)); }, "open")
        .AddState("open", {})
        .AddTrigger("Go", "opening")
        .AddCondition("Stage", 1, "opening");

    animator->SetTrigger("Go");
    Wait(0.7f);
    EXPECT_EQ(gift->LocalScale().x, 2);
    EXPECT_EQ(animator->CurrentState(), "open");

    animator->SetEnabled(false);
    // While disabled, Play still applies the state's scale, but the condition on "Stage" is not
    // acted on. Enabling the animator lets it take effect.
    animator->Play("closed");
    animator->SetInteger("Stage", 1);
    Wait(0.7f);
    EXPECT_EQ(gift->LocalScale().x, 1);
    animator->SetEnabled(true);
    Wait(0.7f);
    EXPECT_EQ(gift->LocalScale().x, 2);

    // An unknown trigger is logged as one error, and taking the errors here accounts for it.
    animator->SetTrigger("Unknown");
    EXPECT_EQ(TakeLoggedErrors().size(), 1);
}

}  // namespace
}  // namespace lumi
