/*
 * Moves, scales and shakes one node with tweens and checks where it stands and how often a
 * callback ran at chosen moments. Glide is linear, so a position partway through follows directly
 * from the elapsed time.
 */
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

struct TweenTest : EngineTest {
    Node& node = canvas.AddChild("Node");
    int calls = 0;
    Action count{&node, [this] { ++calls; }};

    float X() const { return node.AnchoredPosition().x; }
    Tween Glide(float x, float seconds) { return MoveXTo(node, Space::Anchored, x, seconds).SetEase(Ease::Linear); }
};

TEST_F(TweenTest, StepsOfASequenceStartFromWhereTheOneBeforeEnded) {
    Sequence(node).Append(Glide(100, 1)).Join(ScaleTo(node, 3, 0.5f)).AppendCallback(count).Append(Glide(0, 1));
    Wait(0.5f);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(node.LocalScale().x, 3);
    EXPECT_EQ(calls, 0);
    Wait(0.75f);
    // At 1.25 seconds the second glide is a quarter through. It starts from the 100 reached by the
    // first, not from the 0 where the node stood when the sequence was built.
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillingWithCompletionRunsWhatWasStillToComeOnce) {
    const Tween tween = Sequence(node).Append(Glide(100, 1)).AppendCallback(count).OnComplete(count).SetId("a");
    Wait(0.1f);
    KillTweensWithId("a", true);
    tween.Kill(true);
    Wait(2);
    EXPECT_EQ(X(), 100);
    // One call comes from the appended callback and one from OnComplete; the second Kill adds
    // none.
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, RelativeMovesAddUp) {
    MoveBy(node, {100, 0}, 0.5f);
    MoveBy(node, {-30, 0}, 0.3f).SetDelay(0.1f);
    Wait(1);
    EXPECT_NEAR(X(), 70, 0.01);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    // One pass takes 2 seconds. At 2.25 a restarted loop is at 25 and has run the callback again,
    // while a yoyo is on its way back from 200, at 175, and has not.
    for (const auto& [type, x, callbacks] :
         {std::tuple(LoopType::Restart, 25, 2), std::tuple(LoopType::Yoyo, 175, 1)}) {
        calls = 0;
        node.SetAnchoredPosition({0, 0});
        const Tween tween =
            Sequence(node).AppendCallback(count).Append(Glide(100, 1)).Append(Glide(200, 1)).SetLoops(kForever, type);
        Wait(2.25f);
        EXPECT_NEAR(X(), x, 0.1);
        EXPECT_EQ(calls, callbacks);
        tween.Kill();
    }
}

TEST_F(TweenTest, CurvesJumpsAndShakesEndWhereTheyShould) {
    Sequence(node)
        .Append(MoveOnCurve(node, Space::Anchored, {0, 300}, {50, 300}, {200, 0}, 0.2f))
        .Append(JumpTo(node, Space::Anchored, {300, 40}, 100, 2, 0.2f))
        .Append(ShakePosition(node, 0.2f, {30, 30}));
    // The shake comes last and must return the node to where the jump landed.
    Wait(1);
    EXPECT_EQ(node.AnchoredPosition(), Vector2(300, 40));
}

TEST_F(TweenTest, OnlyTweensThatIgnoreItPlayWhileTimeStandsStill) {
    Time::SetScale(0);
    Glide(100, 0.5f);
    DelayedCall(0.5f, count).IgnoreTimeScale();
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lumi
