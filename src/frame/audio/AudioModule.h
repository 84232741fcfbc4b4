#pragma once

#include <string>
#include <string_view>

#include "frame/singleton/Singleton.h"

namespace lumi {

/// The way to every sound of the game. It applies the player's switches, and is silent without an `AudioManager`.
class AudioModule : public Singleton<AudioModule> {
public:
    void PlayAudioEffect(std::string_view name);
    void StopAudioEffect();

    /// Changes the music and fades it in. With music off it is only remembered.
    void PlayBackgroundMusic(std::string_view name);
    /// Plays the remembered music, without a fade.
    void PlayBackgroundMusic();
    /// Plays the next entry of the game's music list.
    void PlayGameBackgroundMusic();
    void PauseBackgroundMusic();
    void StopBackgroundMusic();

    void Vibrate();
    void VibrateSeries();

private:
    void PlayChosenMusic(bool fadeIn);

    std::string m_CurSelectBackgroundName;
    int m_CurrentBGIndex = -1;
};

/// Short for `AudioModule::Instance().PlayAudioEffect(name)`.
void PlaySound(std::string_view name);

}  // namespace lumi
