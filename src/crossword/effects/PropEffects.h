#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace lumi {

class LetterCell;

/// The effect of the hint and the bullseye on one cell: it sits on the cell, calls back when the letter should land
/// and removes itself.
class UsePropEffect : public Component {
public:
    void StartAnimation(LetterCell& cell, Action completeCallback);

    float TimeCallBack = 0.6f;
    float TimeDestroy = 1.4f;

private:
    Routine CallbackCoroutine(Action completeCallback);
};

/// The rocket: after a short wait one small rocket for each cell, 0.05 s apart, each on a curve to its cell, where
/// it explodes and lands the letter.
class RocketPropEffect : public Component {
public:
    using Landing = Callback<void(const Ref<LetterCell>&)>;

    void StartAnimation(std::vector<Ref<LetterCell>> cellList, Landing completeCallback);

    Template SmallRocketPrefab;
    Ref<Node> BigRocket;

private:
    Routine CallbackCoroutine(std::vector<Ref<LetterCell>> cellList, Landing completeCallback);
    void FlySmallRocketAni(const Ref<LetterCell>& cell, const Landing& completeCallback);
};

void BuildHintPropEffect(Node& root);
void BuildCustomPropEffect(Node& root);
void BuildRocketPropEffect(Node& root);

}  // namespace lumi
