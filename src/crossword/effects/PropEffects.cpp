/*
 * Runs the timing of the letter-revealing effects. UsePropEffect sits on one cell, reports after a
 * delay and destroys itself. RocketPropEffect launches its rockets one after another from a
 * coroutine, and each reports its own cell when its flight ends. The callbacks are what tells the
 * caller that a letter may land.
 */
#include "crossword/effects/PropEffects.h"

#include <numbers>

#include "crossword/board/LetterCell.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "frame/audio/AudioModule.h"

namespace lumi {
namespace {

constexpr float kRocketDelay = 0.7f;
constexpr float kRocketInterval = 0.05f;
constexpr float kRocketFlight = 0.7f;
// Counted from after the last launch, and must outlast a flight of 0.7 s and its explosion,
// because the rockets are children of the effect and go with it.
constexpr float kRocketLinger = 3;

/// The heading of a rocket whose nose points from `from` to `to`, in degrees from straight up.
float Heading(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    // Counter-clockwise is positive: a target straight above gives 0, one directly to the right
    // gives -90.
    return std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void UsePropEffect::StartAnimation(LetterCell& cell, Action completeCallback) {
    GetNode().SetActive(true);
    GetNode().SetPosition(cell.m_CellContent->Position());
    GetNode().SetLocalScale(cell.Mul());
    StartRoutine(CallbackCoroutine(std::move(completeCallback)));
}

Routine UsePropEffect::CallbackCoroutine(Action completeCallback) {
    co_await Seconds(TimeCallBack);
    completeCallback();
    // TimeDestroy counts from the start, so only the rest is waited for: 1.4 - 0.45 leaves 0.95 s.
    // The lower bound covers a callback set later than the end.
    co_await Seconds(std::max(TimeDestroy - TimeCallBack, 0.0f));
    GetNode().Destroy();
}

void RocketPropEffect::StartAnimation(std::vector<Ref<LetterCell>> cellList, Landing completeCallback) {
    StartRoutine(CallbackCoroutine(std::move(cellList), std::move(completeCallback)));
}

// The list and the callback are taken by value because the routine still needs them after
// StartAnimation has returned.
Routine RocketPropEffect::CallbackCoroutine(std::vector<Ref<LetterCell>> cellList, Landing completeCallback) {
    co_await Seconds(kRocketDelay);
    for (const Ref<LetterCell>& cell : cellList) {
        FlySmallRocketAni(cell, completeCallback);
        co_await Seconds(kRocketInterval);
    }
    GetNode().DestroyAfter(kRocketLinger);
}

void RocketPropEffect::FlySmallRocketAni(const Ref<LetterCell>& cell, const Landing& completeCallback) {
    // A cell can disappear while earlier rockets are being launched. It is skipped, without a call
    // back.
    if (!cell) return;
    Node& rocket = Instantiate(SmallRocketPrefab, *this);
    rocket.SetActive(true);
    const Vector2 end = cell->m_CellContent->Position();
    const float worldX = GetNode().InverseTransformPoint(end).x;
    // The launch point leans to the target's side: a cell more than 100 units to the right starts
    // the rocket at 80 to 200, one near the middle at -20 to 20.
    float x = Rng().Range(-20.0f, 20.0f);
    if (worldX > 100) x = Rng().Range(80.0f, 200.0f);
    if (worldX < -100) x = Rng().Range(-200.0f, -80.0f);
    rocket.SetAnchoredPosition({x, Rng().Range(-100.0f, -50.0f)});
    rocket.SetLocalScale(1);
    // Read only after the rocket has been placed, since the heading and the curve are worked out
    // in world space.
    const Vector2 start = rocket.Position();
    rocket.SetRotation(Heading(start, end));
    // One point at half the height serves as both handles of the curve. Above the start the rocket
    // leaves vertically, above the target it arrives vertically, and chance picks which.
    const Vector2 control(Rng().Unit() >= 0.5f ? end.x : start.x, start.y + (end.y - start.y) / 2);

    const Ref<Node> body = rocket.Find("rocket");
    Sequence(rocket)
        .Append(ScaleTo(rocket, cell->Mul(), 0.5f))
        .Insert(0, MoveOnCurve(rocket, Space::World, control, control, end, kRocketFlight)
                       .SetEase(Ease::InOutQuad)
                       .OnUpdate({&rocket, [&rocket, end] { rocket.SetRotation(Heading(rocket.Position(), end)); }}))
        .OnComplete({&rocket, [&rocket, body, cell, completeCallback] {
                         PlaySound("rocket_explode");
                         completeCallback(cell);
                         // Only the body goes. The explosion is its sibling, so it can still play
                         // on the rocket.
                         if (body) body->SetActive(false);
                         if (Node* burst = rocket.Find("Explosion")) burst->SetActive(true);
                     }});
}

}  // namespace lumi
