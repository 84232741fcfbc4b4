#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdarg>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"

namespace lumi {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr std::size_t kMostKeptNames = 10'000;
/// A file larger than this, a minute and more of music, is read as it plays: held whole it would be 15 MB.
constexpr std::uintmax_t kLargestHeldFile = std::uintmax_t{1} << 20;

/// What the sound system says as it looks for a device goes to the debug log: on a machine without one it is a page of
/// its configuration's errors, and the warning below says all that matters.
void LogAlsaMessage(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log("ALSA {}:{}: {}", file, line, text);
}

}  // namespace

AudioClip::~AudioClip() {
    Mix_FreeChunk(samples);
    Mix_FreeMusic(stream);
}

Audio::Audio(Output output) {
    if (output == Output::Silent) return;
    snd_lib_error_set_handler(&LogAlsaMessage);
    // In the format of the clips, so that loading a long one needs no conversion and does not stall a frame.
    m_Open = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
    if (!m_Open) LogWarning("No sound: {}", Mix_GetError());
}

Audio::~Audio() {
    m_Clips.clear();
    if (!m_Open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Ref<AudioClip> Audio::Clip(std::string_view name) {
    auto found = m_Clips.find(name);
    // One that could not be loaded is tried again at the next request.
    if (found == m_Clips.end()) {
        auto clip = Load(name);
        if (!clip) return nullptr;
        found = m_Clips.emplace(name, std::move(clip)).first;
    }
    return found->second.get();
}

std::unique_ptr<AudioClip> Audio::Load(std::string_view name) const {
    const auto file = Resources::GameFile(fmt::format("Sounds/{}.wav", name));
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    std::error_code error;
    if (!m_Open) {
        if (std::filesystem::exists(file, error)) return clip;
    } else if (std::filesystem::file_size(file, error) > kLargestHeldFile && !error) {
        if ((clip->stream = Mix_LoadMUS(file.c_str()))) return clip;
    } else if ((clip->samples = Mix_LoadWAV(file.c_str()))) {
        return clip;
    }
    LogWarning("Cannot load the sound {}", name);
    return nullptr;
}

int Audio::NewChannel() {
    if (m_Open) Mix_AllocateChannels(m_ChannelCount + 1);
    return m_ChannelCount++;
}

AudioSource::AudioSource() : m_Audio(Run::Get<Audio>()), m_Channel(m_Audio->NewChannel()) {}

void AudioSource::Play(const Ref<AudioClip>& clip, bool loop) {
    if (IsStreamed()) Mix_HaltMusic();
    m_Clip = clip;
    m_State = State::Playing;
    if (IsStreamed()) {
        Mix_VolumeMusic(RoundToInt(m_Volume * MIX_MAX_VOLUME));
        Mix_PlayMusic(clip->stream, loop ? -1 : 1);
    } else if (IsAudible()) {
        Mix_PlayChannel(m_Channel, clip->samples, loop ? -1 : 0);
    } else if (m_Audio->m_Started.size() < kMostKeptNames) {
        m_Audio->m_Started.push_back(clip->name);
    }
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    if (IsStreamed()) {
        Mix_HaltMusic();
    } else if (IsAudible()) {
        Mix_HaltChannel(m_Channel);
    }
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_State = State::Paused;
    if (IsStreamed()) {
        Mix_PauseMusic();
    } else if (IsAudible()) {
        Mix_Pause(m_Channel);
    }
}

void AudioSource::UnPause() {
    if (m_State != State::Paused) return;
    m_State = State::Playing;
    if (IsStreamed()) {
        Mix_ResumeMusic();
    } else if (IsAudible()) {
        Mix_Resume(m_Channel);
    }
}

bool AudioSource::IsPlaying() const {
    if (IsStreamed()) return m_State == State::Playing && Mix_PlayingMusic();
    return m_State == State::Playing && (!IsAudible() || Mix_Playing(m_Channel));
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (IsStreamed()) {
        Mix_VolumeMusic(RoundToInt(m_Volume * MIX_MAX_VOLUME));
    } else if (IsAudible()) {
        Mix_Volume(m_Channel, RoundToInt(m_Volume * MIX_MAX_VOLUME));
    }
}

}  // namespace lumi
