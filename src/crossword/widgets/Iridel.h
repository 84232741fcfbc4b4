#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ParticleSystem;
class Text;

/// A cubic Bézier curve in the world, from wherever the light is.
struct LightPath {
    Vector2 end;
    Vector2 control1;
    Vector2 control2;
};

/// The points counter: a ring with the player's total score, which counts up while word lights fly into it.
class Iridel : public Component {
public:
    /// Of the ring, on the reference screen.
    static constexpr float Radius = 260;

    /// Shows the total less the points still to count up, but stays invisibly small until `Show`.
    void Init(int uncounted = 0);
    void Show();
    void Hide();

    /// Shows the total at once.
    void UpdateNum();
    /// Counts up to the total while `count` lights arrive, one every `interval` seconds.
    void UpdateNum(int count, float interval);
    /// Counts up to the total in at most 15 audible steps. Gives the time that the steps take.
    float OldNumberUp(float interval);

    /// A way from the world height `startY` to some point on the upper half of the ring.
    LightPath GetRandomPath(float startY) const;

    Ref<Node> m_Rect;
    Ref<Text> m_NumText;
    Ref<ParticleSystem> m_Particle;

private:
    void Shrink();
    /// A time line that takes over from the one that is playing.
    Sequence NewMotion();
    void ShowNum(int number);
    Routine StepUp(int target, int steps, float interval);

    int m_ShowNum = 0;
    Sequence m_Motion;
};

/// A counter 520 across, shown, in the middle of its parent. Move and scale its node freely: it animates a child.
Placed<Iridel> MakeIridel(const NodeRef& parent, std::string name);

}  // namespace lumi
