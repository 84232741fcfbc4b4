/*
 * Stands between game code and AudioManager: starting a sound or a vibration requires the player's
 * setting and an existing manager, while stopping and pausing require only the manager. The chosen
 * music name is remembered here, so the music can be started again without naming it.
 */
#include "frame/audio/AudioModule.h"

#include <array>

#include "frame/audio/AudioManager.h"
#include "frame/audio/SettingModule.h"
#include "frame/native/NativeUtil.h"

namespace lumi {
namespace {

constexpr std::array kGameBackgroundMusic = {"home_bg_music"};
constexpr int kVibrateMilliseconds = 30;

bool CanVibrate() {
    return SettingModule::Instance().VibrateState() && AudioManager::Instance() && NativeUtil::HasVibrator();
}

}  // namespace

void AudioModule::PlayAudioEffect(std::string_view name) {
    if (SettingModule::Instance().AudioEffectState() && AudioManager::Instance()) {
        AudioManager::Instance()->PlayAudioEffect(name);
    }
}

void AudioModule::StopAudioEffect() {
    // Ignores the setting, so effects still sounding can be stopped after the player turns them
    // off.
    if (AudioManager::Instance()) AudioManager::Instance()->StopAudioEffect();
}

void AudioModule::PlayBackgroundMusic(std::string_view name) {
    // Asking for the current music again does nothing, so it is neither cut off nor faded in anew.
    if (name.empty() || name == m_CurSelectBackgroundName) return;
    StopBackgroundMusic();
    // Kept even when music is off, so that the overload without a name can start it later.
    m_CurSelectBackgroundName = name;
    PlayChosenMusic(true);
}

void AudioModule::PlayBackgroundMusic() {
    PlayChosenMusic(false);
}

void AudioModule::PlayChosenMusic(bool fadeIn) {
    if (SettingModule::Instance().AudioMusicState() && AudioManager::Instance()) {
        AudioManager::Instance()->PlayBackgroundMusic(m_CurSelectBackgroundName, fadeIn);
    }
}

void AudioModule::PlayGameBackgroundMusic() {
    // Steps to the next track and wraps around; with a single track the index comes out as 0 each
    // time.
    m_CurrentBGIndex = (m_CurrentBGIndex + 1) % static_cast<int>(kGameBackgroundMusic.size());
    // Without a manager the name is not remembered, so a later call is not turned away as a
    // repeat.
    if (AudioManager::Instance()) PlayBackgroundMusic(kGameBackgroundMusic[m_CurrentBGIndex]);
}

void AudioModule::PauseBackgroundMusic() {
    if (AudioManager::Instance()) AudioManager::Instance()->PauseBackgroundMusic();
}

void AudioModule::StopBackgroundMusic() {
    if (AudioManager::Instance()) AudioManager::Instance()->StopBackgroundMusic();
}

void AudioModule::Vibrate() {
    if (CanVibrate()) NativeUtil::Vibrate(kVibrateMilliseconds);
}

void AudioModule::VibrateSeries() {
    if (CanVibrate()) NativeUtil::VibrateSeries(kVibrateMilliseconds);
}

void PlaySound(std::string_view name) {
    AudioModule::Instance().PlayAudioEffect(name);
}

}  // namespace lumi
