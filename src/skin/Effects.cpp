/*
 * Describes each effect as a set of particle settings and leaves the motion to the engine's
 * particle system. What releases the particles differs: a single burst, a steady rate, or the
 * distance travelled. One helper turns the start choice into a setting before the node is made.
 */
#include "skin/Effects.h"

#include "engine/ui/Image.h"

namespace lumi::skin {
namespace {

constexpr Color kSunny = Color::Hex(0xffcf4d);

Sprite Sparkle() {
    return Sprite::Load("Textures/icons/sparkle");
}

Sprite Rays() {
    return Sprite::Load("Textures/icons/rays");
}

Placed<ParticleSystem> Effect(const NodeRef& parent, std::string name, Starts starts, ParticleSettings settings) {
    // Overwrites whatever the recipe says, so `starts` alone decides.
    settings.playOnEnable = starts == Starts::OnShow;
    return Make<ParticleSystem>(parent, std::move(name), std::move(settings));
}

}  // namespace

Placed<ParticleSystem> SparkleBurst(const NodeRef& parent, std::string name, float reach, Starts starts) {
    constexpr float kDrag = 5;
    const float size = 30 + reach * 0.2f;
    // Drag slows a spark in proportion to its speed, so it covers about speed / drag, hence reach
    // * kDrag for the fastest. A reach of 160 gives speeds of 280 to 800, 21 sparks and sizes of
    // about 28 to 62.
    return Effect(parent, std::move(name), starts,
                  {.sprite = Sparkle(),
                   .colors = {kWhite, kGold, kSunny},
                   .burst = 10 + RoundToInt(reach / 14),
                   .radius = reach * 0.1f,
                   .lifetime = {0.55f, 0.95f},
                   .speed = {reach * kDrag * 0.35f, reach * kDrag},
                   .drag = kDrag,
                   .gravity = 90,
                   .size = {size * 0.45f, size},
                   .endScale = 0.3f,
                   .spin = {-140, 140},
                   .fadeIn = 0.05f,
                   .fadeOut = 0.35f});
}

Placed<ParticleSystem> Twinkle(const NodeRef& parent, std::string name, Starts starts) {
    // A steady rate in place of a burst: 6 a second, living 0.95 seconds on average, keep about
    // six stars in view. Prewarming spares the rectangle an empty start.
    return Effect(parent, std::move(name), starts,
                  {.sprite = Sparkle(),
                   .colors = {kWhite, kWhite, kGold},
                   .rate = 6,
                   .emitter = Emitter::Box,
                   .lifetime = {0.7f, 1.2f},
                   .speed = {6, 24},
                   .direction = {60, 120},
                   .size = {28, 58},
                   .endScale = 0.5f,
                   .spin = {-50, 50},
                   .fadeIn = 0.3f,
                   .prewarm = true});
}

Placed<ParticleSystem> Confetti(const NodeRef& parent, std::string name, Starts starts) {
    // The strong drag stops even the fastest piece after about 2600 / 3.2, or 810 units; from then
    // on gravity and sway carry it.
    return Effect(parent, std::move(name), starts,
                  {.sprite = Sprite::Rounded(3),
                   .colors = {kCoral, kAmber, kSunny, Color::Hex(0x3fcf7f), Color::Hex(0x4fb3f0), Color::Hex(0xb06cf0)},
                   .burst = 110,
                   .radius = 60,
                   .lifetime = {1.8f, 2.8f},
                   .speed = {500, 2600},
                   .direction = {35, 145},
                   .drag = 3.2f,
                   .gravity = 330,
                   .sway = 30,
                   .size = {20, 34},
                   .aspect = 0.6f,
                   .rotation = {0, 360},
                   .spin = {-260, 260},
                   .flutters = true,
                   .fadeIn = 0,
                   .fadeOut = 0.25f});
}

Placed<ParticleSystem> Flash(const NodeRef& parent, std::string name, float size, Starts starts) {
    // One particle makes the whole flash: at a size of 520 it starts 416 across and swells to
    // about 582.
    return Effect(parent, std::move(name), starts,
                  {.sprite = Rays(),
                   .colors = {kGold},
                   .burst = 1,
                   .lifetime = 1.6f,
                   .size = size * 0.8f,
                   .endScale = 1.4f,
                   .spin = 35,
                   .fadeIn = 0.15f});
}

Placed<ParticleSystem> Trail(const NodeRef& parent, std::string name, Starts starts) {
    // Sparks are shed by distance moved, one every 16 units, and world space leaves them where
    // they were shed instead of carrying them along with the node.
    return Effect(parent, std::move(name), starts,
                  {.sprite = Sparkle(),
                   .colors = {kWhite, kWhite, kGold},
                   .trailSpacing = 16,
                   .radius = 16,
                   .lifetime = {0.3f, 0.6f},
                   .speed = {10, 70},
                   .size = {22, 48},
                   .endScale = 0.2f,
                   .spin = {-120, 120},
                   .fadeIn = 0,
                   .worldSpace = true});
}

Placed<Node> Halo(const NodeRef& parent, std::string name, float size, Color color) {
    // A life of a day, so that the single rays particle seems never to end; at 18 degrees a second
    // it turns once in 20 seconds.
    constexpr float kAllDay = 24 * 60 * 60;
    const auto halo = Group(parent, std::move(name)).Size(size);
    Make<Image>(halo, "Glow", Sprite::Glow(), color.WithAlpha(color.a * 0.85f)).Size(size * 0.8f);
    Effect(
        halo, "Rays", Starts::OnShow,
        {.sprite = Rays(), .colors = {color}, .burst = 1, .lifetime = kAllDay, .size = size, .spin = -18, .fadeIn = 0});
    return halo;
}

}  // namespace lumi::skin
