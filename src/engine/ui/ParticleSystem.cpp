/*
 * Emits, ages and draws particles. Play only resets the emission; the first LateUpdate after it
 * emits the burst, and each one ages the particles, adds those that are due and removes the
 * expired. Apart from its age a particle keeps the values of its birth, and FillMesh works out its
 * pose from them. Colours may come from a palette that is read on another thread and collected by
 * Play or Emit.
 */
#include "engine/ui/ParticleSystem.h"

#include <chrono>
#include <random>

#include "engine/core/Time.h"
#include "engine/draw/PhotoBands.h"

namespace lumi {
namespace {

constexpr int kPaletteWidth = 64;
// Counted in trail spacings: with a spacing of 10, a move of more than 240 units at once leaves no
// trail.
constexpr int kLongestTrailStep = 24;
// In degrees a second.
constexpr float kSwayRate = 100;
constexpr float kFlutterRate = 480;

struct CosmeticRandom {
    std::minstd_rand source;
};

float Draw(Spread spread) {
    // A spread with equal ends still takes a number from the source, so each draw moves the shared
    // sequence on.
    return Lerp(spread.min, spread.max, std::generate_canonical<float, 24>(Run::Get<CosmeticRandom>().source));
}

/// From 0 to 1 as `share` goes from 0 to `span`.
float Ramp(float share, float span) {
    // A span of 0 gives 1 straight away and is never divided by.
    return share < span ? share / span : 1;
}

Bitmap PaletteOf(const Bitmap& pixels) {
    if (pixels.Empty()) return {};
    // Narrower pictures keep their width; one of 1920 x 1080 becomes 64 x 36.
    const int width = std::min(kPaletteWidth, pixels.width);
    return pixels.Shrunk(width, std::max(1, pixels.height * width / pixels.width));
}

}  // namespace

void ParticleSystem::TakeColorsFrom(const Sprite& picture) {
    m_Palette = {};
    // Letting go of a future from std::async waits for its task, so this takes as long as an
    // earlier reading still needs.
    m_PendingPalette = {};
    const std::shared_ptr<Picture>& source = picture.GetPicture();
    if (!source) return;
    // A landscape takes longer to decode than a frame lasts, so one from a file is read again aside, and small; its
    // colours are needed only once particles are emitted.
    if (!source->File().empty()) {
        // The task gets copies, so it touches neither this component nor the picture.
        m_PendingPalette = std::async(std::launch::async, [file = source->File(), photograph = source->IsPhotograph()] {
            return PaletteOf(photograph ? ReadShrunkPhotograph(file) : Bitmap::Load(file));
        });
        return;
    }
    m_Palette = PaletteOf(source->Pixels());
}

void ParticleSystem::Play() {
    // Waits if the reading is not done, so that the first burst has its colours. Taking the result
    // also makes the future invalid, which ends the checks in Emit.
    if (m_PendingPalette.valid()) m_Palette = m_PendingPalette.get();
    m_Emitting = true;
    m_Begun = false;
    m_EmitTime = 0;
    m_Owed = 0;
}

void ParticleSystem::Clear() {
    m_Particles.clear();
    SetMeshDirty();
}

void ParticleSystem::OnEnable() {
    if (m_Settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // With no emission and no particles IsPlaying is false, so disabling does not lead to
    // onStopped.
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    // Before emitting, so that new particles start at exactly the age they are given.
    for (Particle& particle : m_Particles) particle.age += seconds;
    if (m_Emitting) EmitDue(seconds);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    SetMeshDirty();
    // The system was playing when this update began, so this marks the change to rest. It comes
    // last, and a handler may call Play again.
    if (!IsPlaying()) onStopped();
}

void ParticleSystem::EmitDue(float seconds) {
    const ParticleSettings& settings = m_Settings;
    // Not in `Play`, because callers move the node after they have started it.
    if (!std::exchange(m_Begun, true)) {
        // The trail starts here, not where an earlier run ended.
        m_TrailEnd = GetNode().Position();
        for (int i = 0; i < settings.burst; ++i) Emit(0);
        // A rate of 10 and a longest lifetime of 3 give 30 particles, aged 3 down to 0.1. Those
        // already past their own lifetime are removed in the same update. With a rate of 0 there
        // are none, and the division below is not reached.
        const int earlier = settings.prewarm ? RoundToInt(settings.rate * settings.lifetime.max) : 0;
        for (int i = earlier; i > 0; --i) Emit(i / settings.rate);
    }
    // The fraction is carried over: 30 a second at 60 frames a second owes half a particle each
    // frame and emits one every second frame.
    for (m_Owed += settings.rate * seconds; m_Owed >= 1; --m_Owed) Emit(0);
    if (settings.trailSpacing > 0) EmitTrail();
    m_EmitTime += seconds;
    // A system with only a burst stops emitting in its first update.
    m_Emitting = (settings.rate > 0 || settings.trailSpacing > 0) && m_EmitTime < settings.duration;
}

void ParticleSystem::EmitTrail() {
    const Vector2 back = GetNode().InverseTransformPoint(m_TrailEnd);
    const float steps = glm::length(back) / m_Settings.trailSpacing;
    // The trail's end stays put, so that short moves add up to a full spacing.
    if (steps < 1) return;
    m_TrailEnd = GetNode().Position();
    if (steps > kLongestTrailStep) return;  // The node was put somewhere else rather than moved.
    // Number i stands i spacings behind the node. The count is rounded: 3.2 steps give three
    // particles, 3.6 give four.
    for (int i = 0; i < steps - 0.5f; ++i) Emit(0, back * (i / steps));
}

void ParticleSystem::Emit(float age, Vector2 shift) {
    // Looks without waiting; particles born before the palette is ready go without its colours.
    if (m_PendingPalette.valid() && m_PendingPalette.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_Palette = m_PendingPalette.get();
    const ParticleSettings& settings = m_Settings;
    const Vector2 direction = DirectionAt(Draw(settings.direction));
    Vector2 place = direction * settings.radius;
    // The root spreads them evenly over the area: a quarter of the disc lies within half its
    // radius, and a draw of 0.25 lands on that half.
    if (settings.emitter == Emitter::Disc) place *= std::sqrt(Draw({0, 1}));
    if (settings.emitter == Emitter::Box) place = GetNode().LocalRect().At({Draw({0, 1}), Draw({0, 1})});
    place += shift;
    // Only the origin is kept in world space; the velocity stays along the node's axes, as Pose
    // expects.
    m_Particles.push_back({.origin = settings.worldSpace ? GetNode().TransformPoint(place) : place,
                           .velocity = direction * Draw(settings.speed),
                           .color = ColorAt(place),
                           .age = age,
                           .lifetime = Draw(settings.lifetime),
                           .size = Draw(settings.size),
                           .rotation = Draw(settings.rotation),
                           .spin = Draw(settings.spin),
                           .phase = Draw({0, 360})});
}

Color ParticleSystem::ColorAt(Vector2 local) const {
    const std::vector<Color>& colors = m_Settings.colors;
    const Color color = colors.empty() ? kWhite : colors[Run::Get<CosmeticRandom>().source() % colors.size()];
    const Rect rect = GetNode().LocalRect();
    if (m_Palette.Empty() || rect.Empty()) return color;
    const Vector2 size(m_Palette.width, m_Palette.height);
    // Scales the palette to cover the rectangle in its own proportions. For 64 x 32 over 100 x 200
    // the factor is 6.25, giving 400 x 200, of which the middle quarter is seen.
    const Vector2 covering = size * std::max(rect.Width() / size.x, rect.Height() / size.y);
    // Births outside the rectangle take the colour of the nearest edge.
    return color * m_Palette.Sample(glm::clamp((local - rect.Center()) / covering + 0.5f, 0.0f, 1.0f));
}

Affine ParticleSystem::Pose(const Particle& particle, const Affine& fromOrigin) const {
    const ParticleSettings& settings = m_Settings;
    const float age = particle.age;
    // The distance covered by a speed that decays exponentially, for a first speed of 1. It
    // approaches 1 / drag: a speed of 100 with a drag of 2 never gets beyond 50 units.
    const float travelled = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    Vector2 place = fromOrigin(particle.origin) + particle.velocity * travelled;
    place.y -= settings.gravity * age * age / 2;
    // The swing at birth is subtracted, so that a particle starts at its origin whatever its
    // phase.
    place.x += settings.sway * (DirectionAt(particle.phase + kSwayRate * age).y - DirectionAt(particle.phase).y);

    // The stamp has the largest size, so a particle of 15 where the largest is 30 starts at half
    // scale.
    const float scale = particle.size / settings.size.max * Lerp(1.0f, settings.endScale, age / particle.lifetime);
    // Goes from 1 through 0 to -1 and back, and scales only the upward axis, which turns the
    // sprite over.
    const float flutter = settings.flutters ? DirectionAt(particle.phase + kFlutterRate * age).x : 1;
    const Vector2 right = DirectionAt(particle.rotation + particle.spin * age) * scale;
    return {right, Vector2(-right.y, right.x) * flutter, place};
}

void ParticleSystem::FillMesh(Mesh& mesh) {
    const ParticleSettings& settings = m_Settings;
    // Pose divides by the largest size.
    if (m_Particles.empty() || settings.size.max <= 0) return;

    // The sprite is made once, at its largest, and stamped for each particle: in one quad, for a burst of a thousand
    // flakes in nine slices each would take longer to set up than a frame lasts.
    mesh.AddStamp(settings.sprite, Rect::Around({0, 0}, Vector2(1, settings.aspect) * settings.size.max), GetColor());
    m_Stamp.vertices = mesh.vertices;
    m_Stamp.indices = mesh.indices;
    // The mesh served only to build the stamp; from here on it takes the copies.
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.solid.clear();
    mesh.plain.clear();

    // Worked out anew for each mesh, so that origins in the world hold still while the node moves.
    const Affine fromOrigin = settings.worldSpace ? GetNode().ToWorld().Inverse() : Affine();
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        // With a fade-in of 0.1 and a fade-out of 0.5, alpha is one half at 5% and again at 75% of
        // the life.
        const float alpha = Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut);
        const Color color = particle.color * kWhite.WithAlpha(alpha);
        const Affine pose = Pose(particle, fromOrigin);
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Vertex& vertex : m_Stamp.vertices) {
            mesh.vertices.push_back({pose(vertex.position), vertex.color * color, vertex.uv});
        }
        // Stamp indices count from 0 and are shifted to this particle's vertices.
        for (int index : m_Stamp.indices) mesh.indices.push_back(first + index);
    }
}

}  // namespace lumi
