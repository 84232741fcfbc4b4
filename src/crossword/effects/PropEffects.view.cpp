/*
 * Builds the effects of the hint, the bullseye and the rocket. The first two differ only in name
 * and icon and share BuildLanding, which pairs a timer component with a picture animation. The two
 * do not signal each other, so their times have to be kept in step by hand. The rocket effect gets
 * a builder for its small rockets, which are made at launch.
 */
#include "crossword/effects/PropEffects.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

/// A picture that lands on the cell: it drops in large and turns, and a burst of sparks goes off as it settles.
class LandingPicture : public Component {
public:
    Ref<Node> m_Picture;
    Ref<ParticleSystem> m_Sparks;

private:
    // The picture shrinks from 2.4 to its full size and turns upright in 0.45 s, the same time
    // that both callers of BuildLanding pass for the callback, so the letter lands as the picture
    // settles.
    void Start() override {
        m_Picture->SetLocalScale(2.4f);
        m_Picture->SetRotation(-40);
        ScaleTo(m_Picture, 1, 0.45f).SetEase(Ease::InBack);
        RotateTo(m_Picture, 0, 0.45f);
        DelayedCall(0.45f, {this, [this] {
                                m_Sparks->Play();
                                // Starts at 0.45 s, waits 0.2 and takes 0.3, so the picture is
                                // gone at 0.95 s, well before the effect is destroyed at 1.4 s.
                                ScaleTo(m_Picture, 0, 0.3f).SetEase(Ease::InBack).SetDelay(0.2f);
                            }});
    }
};

// `callback` is in seconds from the start of the effect. A change to it calls for the same change
// in LandingPicture.
void BuildLanding(Node& root, std::string name, std::string_view icon, float callback) {
    root.SetName(std::move(name));
    root.Add<Canvas>(SortLayer::UI, 15);
    auto& effect = root.Add<UsePropEffect>();
    effect.TimeCallBack = callback;
    effect.TimeDestroy = 1.4f;
    auto& landing = root.Add<LandingPicture>();
    landing.m_Sparks = skin::SparkleBurst(root, "Sparks", 200);
    landing.m_Picture = skin::Icon(root, "Picture", icon, 190);
}

// The names "rocket" and "Explosion" are looked up by FlySmallRocketAni. Under another name the
// body would stay visible after the hit, or the burst would not appear.
void BuildSmallRocket(Node& root) {
    root.SetName("SmallRocket");
    const auto body = Group(root, "rocket");
    Make<ParticleSystem>(body, "Exhaust",
                         ParticleSettings{.colors = {skin::kAmber, skin::kGold, skin::kCoral},
                                          .rate = 40,
                                          .trailSpacing = 10,
                                          .radius = 10,
                                          .lifetime = {0.2f, 0.4f},
                                          .speed = {60, 200},
                                          .direction = {250, 290},
                                          .size = {30, 70},
                                          .endScale = 0.3f,
                                          .worldSpace = true})
        .At(0, -60);
    skin::Icon(body, "Body", "rocket", 120);
    // Attached to the root and not to the body, because the body is hidden at the moment this is
    // shown.
    skin::SparkleBurst(root, "Explosion", 180).Hidden();
}

}  // namespace

void BuildHintPropEffect(Node& root) {
    BuildLanding(root, "RandomPropEffect", "hint", 0.45f);
}

void BuildCustomPropEffect(Node& root) {
    BuildLanding(root, "CustomPropEffect", "bullseye", 0.45f);
}

void BuildRocketPropEffect(Node& root) {
    root.Add<Canvas>(SortLayer::UI, 15);
    auto& effect = root.Add<RocketPropEffect>();
    // Holds the builder itself, and a rocket is built from it for each cell at launch.
    effect.SmallRocketPrefab = BuildSmallRocket;
    effect.BigRocket = Group(root, "BigRocket");
}

}  // namespace lumi
