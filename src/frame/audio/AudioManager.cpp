/*
 * Plays the music and effects that AudioModule asks for and pauses them around ads and time in the
 * background. Ad events and the application's pause lead to the same pair, SetAudioPause and
 * SetAudioPlay.
 */
#include "frame/audio/AudioManager.h"

#include "engine/motion/Tweens.h"
#include "frame/audio/SettingModule.h"
#include "frame/bus/EventManager.h"

namespace lumi {
namespace {

constexpr float kFadeInTime = 5;

// An empty or unknown name gives no clip, and the play methods then leave what is sounding alone.
Ref<AudioClip> FindClip(std::string_view name) {
    return name.empty() ? nullptr : Run::Get<Audio>().Clip(name);
}

}  // namespace

void AudioManager::Awake() {
    Instance() = this;
    GetNode().KeepAcrossScenes();
    for (const auto opened : {EventName::ADS_INTERSTITAL_OPEN, EventName::ADS_REWARD_OPEN}) {
        Listen(opened, this, &AudioManager::SetAudioPause);
    }
    // A failed ad resumes the sound just as a closed one does, or the music could stay paused.
    for (const auto ended : {EventName::ADS_INTERSTITAL_CLOSE, EventName::ADS_INTERSTITAL_SHOW_FAIL,
                             EventName::ADS_REWARD_CLOSE, EventName::ADS_REWARD_SHOW_FAIL}) {
        Listen(ended, this, &AudioManager::SetAudioPlay);
    }
}

void AudioManager::OnApplicationPause(bool paused) {
    if (paused) {
        SetAudioPause();
    } else {
        SetAudioPlay();
    }
}

// Pauses the effects too, though SetAudioPlay brings back only the music.
void AudioManager::SetAudioPause() {
    PauseBackgroundMusic();
    PauseAudioEffect();
}

void AudioManager::PlayBackgroundMusic(std::string_view name, bool delay) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) return;
    if (delay) {
        StartRoutine(FadeInMusic(clip));
    } else {
        StartMusic(clip);
    }
}

void AudioManager::StartMusic(const Ref<AudioClip>& clip) {
    AudioSource& music = m_BackgroundAudioSource;
    // Music that is already playing this clip goes on instead of starting over.
    if (!music.IsPlaying() || music.Clip() != clip) music.Play(clip, true);
}

// Takes the clip by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine AudioManager::FadeInMusic(Ref<AudioClip> clip) {
    co_await EndOfFrame();
    // Silenced before the start, so the first moment is not heard at the old volume.
    m_BackgroundAudioSource.SetVolume(0);
    StartMusic(clip);
    TweenValue(0, 1, kFadeInTime, {this, [this](float volume) { m_BackgroundAudioSource.SetVolume(volume); }});
}

void AudioManager::ResumeBackgroundMusic() {
    // The setting is read at this moment, so music switched off during a pause stays silent.
    if (SettingModule::Instance().AudioMusicState()) m_BackgroundAudioSource.UnPause();
}

void AudioManager::PlayAudioEffect(std::string_view name) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) return;
    // Moves on before playing: the sources are used in the order 1, 2, 3, 0, and the fifth effect
    // is back at 1.
    m_CurrentIndex = (m_CurrentIndex + 1) % MaxEffectAudioNum;
    m_EffectAudioSourceList[m_CurrentIndex].Play(clip);
}

void AudioManager::StopAudioEffect() {
    for (AudioSource& source : m_EffectAudioSourceList) source.Stop();
}

void AudioManager::PauseAudioEffect() {
    for (AudioSource& source : m_EffectAudioSourceList) source.Pause();
}

}  // namespace lumi
