/*
 * Serves the player's switches. `OnInit` reads sound and music from the stored preferences into
 * members, and their setters write the member and the store together. Vibration has no member:
 * each query reads the store. Without a stored value sound and music are on and vibration is off.
 */
#include "frame/audio/SettingModule.h"

#include "frame/audio/AudioModule.h"
#include "frame/define/GameDefine.h"

namespace lumi {

void SettingModule::OnInit() {
    m_AudioEffectState = PlayerPrefsUtil::GetBool(GameDefine::AudioEffectState, true);
    m_AudioMusicState = PlayerPrefsUtil::GetBool(GameDefine::AudioMusicState, true);
}

void SettingModule::SetAudioEffectState(bool state) {
    m_AudioEffectState = state;
    PlayerPrefsUtil::SetBool(GameDefine::AudioEffectState, state);
}

void SettingModule::SetAudioMusicState(bool state) {
    m_AudioMusicState = state;
    PlayerPrefsUtil::SetBool(GameDefine::AudioMusicState, state);
    if (state) {
        // The switch is already on here, so `AudioModule`, which applies it, can play the
        // remembered music.
        AudioModule::Instance().PlayBackgroundMusic();
    } else {
        AudioModule::Instance().PauseBackgroundMusic();
    }
}

bool SettingModule::VibrateState() const {
    return PlayerPrefsUtil::GetBool(GameDefine::VibrateState, false);
}

void SettingModule::SetVibrateState(bool state) {
    PlayerPrefsUtil::SetBool(GameDefine::VibrateState, state);
}

}  // namespace lumi
