#include "sound/Instruments.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/Random.h"

namespace lumi::content {
namespace {

/// Overtones above this are only harsh, so they are left out.
constexpr double kHighestPartial = 10000;

/// A partial is followed until it has fallen by about 60 dB.
constexpr double kDecaysHeard = 7;

/// One mode of a vibrating body: its frequency as a multiple of the note's, and the seconds it takes to fall to 1/e.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

/// Adds a decaying sine by the two-term recurrence, which is many times quicker than calling sin and exp.
void AddPartial(Signal& signal, double hertz, const Partial& partial) {
    if (hertz * partial.ratio > kHighestPartial) return;
    const double turn = kTwoPi * hertz * partial.ratio / kSampleRate;
    const double fall = std::exp(-1 / (partial.decay * kSampleRate));
    const double feedback = 2 * fall * std::cos(turn);
    const size_t length = std::min(signal.size(), Samples(2 * kDecaysHeard * partial.decay));

    double now = 0;
    double next = partial.gain * fall * std::sin(turn);
    for (size_t i = 0; i < length; ++i) {
        signal[i] += static_cast<float>(now);
        now = std::exchange(next, feedback * next - fall * fall * now);
    }
}

/// A body struck or plucked once. The first partial is the one that rings longest.
Signal Strike(double hertz, double attack, std::initializer_list<Partial> partials) {
    const double decay = partials.begin()->decay;
    Signal signal(Samples(kDecaysHeard * decay));
    for (const Partial& partial : partials) AddPartial(signal, hertz, partial);
    for (size_t i = 0; i < Samples(attack); ++i) signal[i] *= static_cast<float>(Ramp(i / (attack * kSampleRate)));
    FadeOut(signal, decay);
    return signal;
}

/// Calls `voice` with the sweep's frequency for each sample, and shapes what it returns around the crest.
template <typename Voice>
Signal Follow(const Sweep& sweep, Voice voice) {
    Signal signal(Samples(sweep.seconds));
    for (size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / signal.size();
        const double release = Ramp((1 - progress) / (1 - sweep.crest));
        const double level = Ramp(progress / sweep.crest) * release * release;
        signal[i] = static_cast<float>(level * voice(sweep.from * std::pow(sweep.to / sweep.from, progress)));
    }
    return signal;
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    double Process(double input, double hertz) {
        const double tuning = std::tan(std::numbers::pi * hertz / kSampleRate);
        const double band = (m_Band + tuning * (input - m_Low)) / (1 + tuning * (tuning + kWidth));
        m_Band = 2 * band - m_Band;
        m_Low += 2 * tuning * band;
        return band * kWidth;
    }

private:
    static constexpr double kWidth = 0.9;

    double m_Band = 0;
    double m_Low = 0;
};

}  // namespace

Signal Woodblock(double hertz) {
    return Strike(hertz, 0.0015, {{1, 1, 0.018}, {0.5, 0.35, 0.012}, {2.57, 0.25, 0.007}, {4.2, 0.08, 0.004}});
}

Signal Marimba(double hertz) {
    return Strike(hertz, 0.003, {{1, 1, 0.1}, {2, 0.1, 0.06}, {4, 0.24, 0.028}, {9.2, 0.04, 0.008}});
}

Signal Kalimba(double hertz) {
    return Strike(hertz, 0.003, {{1, 1, 0.16}, {2, 0.2, 0.09}, {3, 0.07, 0.05}, {5.9, 0.1, 0.014}});
}

Signal Celesta(double hertz) {
    return Strike(hertz, 0.003,
                  {{1, 0.8, 0.32}, {1.003, 0.2, 0.3}, {2, 0.2, 0.18}, {3, 0.06, 0.1}, {4.02, 0.08, 0.05}});
}

Signal Coin(double hertz) {
    return Strike(hertz, 0.0015, {{1, 1, 0.06}, {1.5, 0.3, 0.04}, {2.76, 0.2, 0.025}, {4.1, 0.08, 0.012}});
}

Signal Harp(double hertz) {
    return Strike(hertz, 0.005, {{1, 1, 0.55}, {2, 0.38, 0.3}, {3, 0.16, 0.18}, {4, 0.06, 0.11}, {5, 0.03, 0.07}});
}

Signal FeltPiano(double hertz) {
    return Strike(hertz, 0.009,
                  {{1, 0.45, 1.3},
                   {1.0012, 0.55, 0.4},
                   {2.001, 0.26, 0.7},
                   {3.004, 0.09, 0.4},
                   {4.009, 0.04, 0.22},
                   {5.018, 0.015, 0.12}});
}

Signal Pad(double hertz, double seconds) {
    constexpr double kSwell = 0.4;  // of `seconds`, for the rise and again for the fall after them
    constexpr double kEndless = 1000;

    // Strings a little out of tune with each other beat slowly, which keeps a held chord alive.
    Signal signal(Samples(seconds * (1 + kSwell)));
    for (const auto& [detune, gain] : {std::pair{1.0, 0.6}, {0.9977, 0.2}, {1.0031, 0.2}}) {
        for (const double overtone : {1, 2, 3, 4}) {
            AddPartial(signal, hertz * detune, {overtone, gain / (overtone * overtone), kEndless});
        }
    }
    const size_t rise = Samples(seconds * kSwell);
    for (size_t i = 0; i < rise; ++i) signal[i] *= static_cast<float>(Ramp(static_cast<double>(i) / rise));
    FadeOut(signal, seconds * kSwell * 1.5);
    return signal;
}

Signal Glide(Sweep sweep) {
    double phase = 0;
    return Follow(sweep, [&](double hertz) {
        phase += kTwoPi * hertz / kSampleRate;
        return std::sin(phase) + 0.12 * std::sin(2 * phase);
    });
}

Signal Whoosh(Sweep sweep) {
    Random random(static_cast<uint64_t>(sweep.from * sweep.to));
    BandPass first, second;
    return Follow(sweep, [&](double hertz) {
        // A higher band is wider and lets more noise through; this evens it out.
        const double noise = random.Real(-1, 1) * std::sqrt(kSampleRate / hertz);
        return second.Process(first.Process(noise, hertz), hertz);
    });
}

}  // namespace lumi::content
