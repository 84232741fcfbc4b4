/*
 * Fills the bar evenly from 0 to 100 and goes home when the tween completes; time alone decides
 * this, as no login state is read. Steps round down, so 37.9 shows as 37.
 */
#include "services/social/FBLoadPanel.h"

#include <cmath>

#include "engine/motion/Tweens.h"
#include "frame/game/GameManager.h"

namespace lumi {
namespace {

constexpr float kFull = 100;
constexpr float kFillTime = 2;

}  // namespace

void FBLoadPanel::Start() {
    LoadingSlider->SetValue(0);
    // Whole steps, as a percentage counts.
    TweenValue(0, kFull, kFillTime, {this, [this](float value) { LoadingSlider->SetValue(std::floor(value)); }})
        .SetEase(Ease::Linear)
        .OnComplete({this, [] { GameManager::Instance()->DirecToHome({}, true, true); }});
}

}  // namespace lumi
