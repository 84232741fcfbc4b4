#include "sound/Reverb.h"

#include <array>
#include <cmath>

namespace lumi::content {
namespace {

// Lengths in samples. They are primes, so that echoes seldom fall together and ring.
constexpr std::array kDiffuserLengths = {113, 241, 379, 557};
constexpr std::array kEchoLengths = {1049, 1277, 1543, 1811, 2089, 2381, 2713, 3121};

constexpr float kDiffusion = 0.6f;

/// The share of the treble that survives each echo.
constexpr float kBrightness = 0.55f;

class Delay {
public:
    explicit Delay(size_t length) : m_Samples(length) {}

    float Oldest() const { return m_Samples[m_Position]; }

    void Push(float sample) {
        m_Samples[m_Position] = sample;
        if (++m_Position == m_Samples.size()) m_Position = 0;
    }

private:
    Signal m_Samples;
    size_t m_Position = 0;
};

/// A feedback delay network: all-pass filters smear the input, then delay lines pass it round among themselves.
class Reverb {
public:
    explicit Reverb(double decay) {
        for (const int length : kDiffuserLengths) m_Diffusers.emplace_back(length);
        for (const int length : kEchoLengths) {
            m_Echoes.push_back({Delay(length), static_cast<float>(std::pow(0.001, length / (decay * kSampleRate)))});
        }
    }

    Frame Process(float input) {
        const float diffused = Diffuse(input);
        float sum = 0;
        for (Echo& echo : m_Echoes) {
            echo.level += kBrightness * (echo.gain * echo.delay.Oldest() - echo.level);
            sum += echo.level;
        }

        // Taking twice the mean from every line mixes them all and neither adds nor loses energy.
        const float reflection = 2 * sum / m_Echoes.size();
        Frame output(0);
        for (size_t i = 0; i < m_Echoes.size(); ++i) {
            Echo& echo = m_Echoes[i];
            echo.delay.Push(echo.level - reflection + (i % 4 < 2 ? diffused : -diffused));
            output[i % 2] += echo.level;
        }
        return output / static_cast<float>(m_Echoes.size());
    }

private:
    struct Echo {
        Delay delay;
        float gain;
        float level = 0;
    };

    float Diffuse(float sample) {
        for (Delay& delay : m_Diffusers) {
            const float fed = sample + kDiffusion * delay.Oldest();
            sample = delay.Oldest() - kDiffusion * fed;
            delay.Push(fed);
        }
        return sample;
    }

    std::vector<Delay> m_Diffusers;
    std::vector<Echo> m_Echoes;
};

}  // namespace

void AddReverb(Clip& clip, Room room) {
    clip.resize(clip.size() + Samples(room.decay));
    Reverb reverb(room.decay);
    for (Frame& frame : clip) frame += room.wet * reverb.Process(frame.x + frame.y);
}

}  // namespace lumi::content
