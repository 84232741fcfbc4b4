#pragma once

#include "engine/scene/Placed.h"

namespace lumi {

/// The bubble over a locked chest that shows what the chest holds.
class TaskShowReward : public Component {
public:
    /// Ignored while it is still growing or shrinking.
    void Show(int index, bool isDaily, float x);
    void Hide();

    Ref<Node> m_Rect;
    Ref<Node> m_Coin;
    Ref<Node> m_Hint;
    Ref<Node> m_Bullseye;
    Ref<Node> m_Rocket;
    bool m_IsPlayAni = false;

protected:
    void Start() override { m_IsPlayAni = false; }

private:
    void AnimationDone() { m_IsPlayAni = false; }
    void Hidden();
};

}  // namespace lumi
