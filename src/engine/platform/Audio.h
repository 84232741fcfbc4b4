#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace lumi {

/// A sound of the game's data. It has no samples in a silent run. A long one, the music, is not held whole but read
/// from its file as it plays, and only one such plays at a time.
struct AudioClip : Object {
    ~AudioClip() override;

    std::string name;
    Mix_Chunk* samples = nullptr;
    Mix_Music* stream = nullptr;
};

/// The run's sound device and its clips.
class Audio : public Object {
public:
    /// Also `Device` is silent on a machine that has none.
    enum class Output { Silent, Device };

    explicit Audio(Output output = Output::Silent);
    ~Audio() override;

    bool IsSilent() const { return !m_Open; }
    /// "Sounds/<name>.wav", loaded on first use and kept; empty when there is no such sound, or it could not be
    /// loaded this time.
    Ref<AudioClip> Clip(std::string_view name);
    /// The names of the clips started since the last call, oldest first. Only a silent run keeps them.
    std::vector<std::string> TakeStartedSounds() { return std::exchange(m_Started, {}); }

private:
    friend class AudioSource;

    std::unique_ptr<AudioClip> Load(std::string_view name) const;
    int NewChannel();

    bool m_Open = false;
    int m_ChannelCount = 0;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_Clips;
    std::vector<std::string> m_Started;
};

/// Plays one clip at a time, on a channel of its own.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// From its beginning, in place of whatever was playing.
    void Play(const Ref<AudioClip>& clip, bool loop = false);
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused. In a silent run a clip plays until it is stopped.
    bool IsPlaying() const;
    const Ref<AudioClip>& Clip() const { return m_Clip; }
    /// From 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

private:
    enum class State { Stopped, Playing, Paused };

    bool IsAudible() const { return m_Audio && !m_Audio->IsSilent(); }
    bool IsStreamed() const { return IsAudible() && m_Clip && m_Clip->stream; }

    Ref<Audio> m_Audio;
    int m_Channel;
    Ref<AudioClip> m_Clip;
    State m_State = State::Stopped;
    float m_Volume = 1;
};

}  // namespace lumi
