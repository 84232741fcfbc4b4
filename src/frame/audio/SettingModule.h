#pragma once

#include "frame/singleton/Singleton.h"

namespace lumi {

/// The player's switches for sound, music and vibration.
class SettingModule : public Singleton<SettingModule> {
public:
    bool AudioEffectState() const { return m_AudioEffectState; }
    void SetAudioEffectState(bool state);
    bool AudioMusicState() const { return m_AudioMusicState; }
    /// Also plays or pauses the music.
    void SetAudioMusicState(bool state);
    bool VibrateState() const;
    void SetVibrateState(bool state);

private:
    void OnInit() override;

    bool m_AudioEffectState = true;
    bool m_AudioMusicState = true;
};

}  // namespace lumi
