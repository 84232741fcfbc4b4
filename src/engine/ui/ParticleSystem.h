#pragma once

#include <future>
#include <limits>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/ui/Graphic.h"

namespace lumi {

/// One number, or the span from which each particle draws its own.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// Where particles are born: within or on a circle around the pivot, or anywhere in the node's rectangle.
enum class Emitter { Disc, Ring, Box };

/// Lengths are in the node's units, angles in degrees and times in seconds.
struct ParticleSettings {
    Sprite sprite = Sprite::Glow();
    /// Each particle takes one, multiplied by the graphic's colour.
    std::vector<Color> colors{kWhite};

    /// How many at once when it plays, how many a second, and for how long.
    int burst = 0;
    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();
    /// Above 0, also one for each such distance that the node travels.
    float trailSpacing = 0;
    Emitter emitter = Emitter::Disc;
    float radius = 0;

    Spread lifetime = 1;
    Spread speed;
    /// Counter-clockwise from the right; on a disc or ring it is also the side on which the particle is born.
    Spread direction{0, 360};
    /// How quickly the first speed dies away, per second.
    float drag = 0;
    /// Downwards, in units a second each second.
    float gravity = 0;
    /// How far a particle swings from side to side.
    float sway = 0;

    Spread size = 30;
    /// The height as a share of the width.
    float aspect = 1;
    /// The last size as a share of the first.
    float endScale = 1;
    Spread rotation;
    Spread spin;
    /// Turns over as it goes, like a scrap of paper.
    bool flutters = false;
    /// The shares of its life over which a particle appears and disappears.
    float fadeIn = 0.1f;
    float fadeOut = 0.5f;

    /// Particles stay where they were born when the node moves on.
    bool worldSpace = false;
    /// Begins as if it had been running for a while.
    bool prewarm = false;
    bool playOnEnable = true;
};

/// Many small sprites in motion. A particle's place is worked out from its age only when it is drawn, and its chance
/// values come from a source of their own, so particles never change how a seeded game goes.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : m_Settings(std::move(settings)) {}

    ParticleSettings& Settings() { return m_Settings; }
    const Sprite* ShownSprite() const override { return &m_Settings.sprite; }
    /// Each particle takes the colour that the picture, covering the node's rectangle, has where it is born.
    void TakeColorsFrom(const Sprite& picture);

    /// Emits from the beginning; particles under way go on.
    void Play();
    /// Emits no more; particles under way go on.
    void Stop() { m_Emitting = false; }
    void Clear();
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    /// When the emitting is over and the last particle has gone.
    Signal<> onStopped;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FillMesh(Mesh& mesh) override;

private:
    struct Particle {
        Vector2 origin;
        Vector2 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float phase;
    };

    void LateUpdate() override;
    void EmitDue(float seconds);
    void EmitTrail();
    void Emit(float age, Vector2 shift = {0, 0});
    Color ColorAt(Vector2 local) const;
    /// From the stamp's space to the node's.
    Affine Pose(const Particle& particle, const Affine& fromOrigin) const;

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    Bitmap m_Palette;
    /// The palette of a picture that is still being read.
    std::future<Bitmap> m_PendingPalette;
    Mesh m_Stamp;
    bool m_Emitting = false;
    bool m_Begun = false;
    float m_EmitTime = 0;
    float m_Owed = 0;
    Vector2 m_TrailEnd{0};
};

}  // namespace lumi
