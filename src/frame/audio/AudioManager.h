#pragma once

#include <array>

#include "engine/platform/Audio.h"
#include "engine/scene/Component.h"

namespace lumi {

/// Owns the audio sources for the whole run: one for the music, and four that the effects use in turn. It falls
/// silent while an ad is open or the game is in the background. Game code goes through `AudioModule`.
class AudioManager : public Component, public Published<AudioManager> {
public:
    static constexpr int MaxEffectAudioNum = 4;

    /// With `delay` the music starts at the end of the frame and fades in.
    void PlayBackgroundMusic(std::string_view name, bool delay);
    void StopBackgroundMusic() { m_BackgroundAudioSource.Stop(); }
    void PauseBackgroundMusic() { m_BackgroundAudioSource.Pause(); }
    /// Only when the player has music on.
    void ResumeBackgroundMusic();
    const AudioSource& BackgroundAudioSource() const { return m_BackgroundAudioSource; }

    /// A fifth effect cuts off the oldest.
    void PlayAudioEffect(std::string_view name);
    void StopAudioEffect();
    void PauseAudioEffect();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void SetAudioPause();
    void SetAudioPlay() { ResumeBackgroundMusic(); }
    void StartMusic(const Ref<AudioClip>& clip);
    Routine FadeInMusic(Ref<AudioClip> clip);

    AudioSource m_BackgroundAudioSource;
    std::array<AudioSource, MaxEffectAudioNum> m_EffectAudioSourceList;
    int m_CurrentIndex = 0;
};

}  // namespace lumi
