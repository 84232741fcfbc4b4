/*
 * Moves nodes without outside help, one component through an endless scale tween and the other by
 * a step in each update.
 */
#include "frame/widgets/IdleMotions.h"

#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"

namespace lumi {
namespace {

constexpr float kWobbleTime = 6;
constexpr float kWobbleStrength = 0.15f;
constexpr int kWobbleVibrato = 2;

}  // namespace

void JellyAnimition::OnAnimition(bool play) {
    KillTweens(GetNode());
    if (play) {
        ShakeScale(this, kWobbleTime, kWobbleStrength, kWobbleVibrato).SetLoops(kForever, LoopType::Yoyo);
    } else {
        // Killing the tween leaves the scale wherever the wobble was, so it is put back to 1.
        GetNode().SetLocalScale(1);
    }
}

void r::Update() {
    Node& node = GetNode();
    const float step = speed * Time::Delta();
    // Opposite flags cancel out, as 1 - 1 gives no step.
    node.SetTilt(node.Tilt() + step * Vector2(ForwardX - ReverseX, ForwardY - ReverseY));
    node.SetRotation(std::fmod(node.Rotation() + step * (ForwardZ - ReverseZ), 360.0f));
}

}  // namespace lumi
