/*
 * Renders a score into samples and packs samples into a WAV file. Synthesise mixes each note into
 * one growing track, adds the echo, folds the tail back for a loop and only then scales to the
 * level, since each earlier step can change the peak. Instruments are rows of a table, and the
 * random generator starts from its default seed, which keeps the noise repeatable.
 */
#include "synth/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>

namespace tarvexo {
namespace {

// A sine that starts at its gain and shrinks by exp(-decay * time): with a decay of 5 it is down
// to about 37% after 0.2 s.
struct Partial {
    double ratio;  // to the note's frequency
    double gain;
    double decay;  // per second
};

// Attack and release are divisors in Play and must stay above 0.
struct Instrument {
    double attack;   // seconds
    double release;  // seconds after the note's end
    std::vector<Partial> partials;
    // Noise, low-passed at the note's frequency.
    double noise = 0;
    double noiseDecay = 0;
};

// Rows without the last two numbers have no noise. std::less<> allows a lookup by string_view
// without building a string.
const std::map<std::string, Instrument, std::less<>> kInstruments = {
    {"marimba", {0.003, 0.30, {{1, 1, 5}, {4, 0.25, 18}, {9.2, 0.05, 40}}}},
    {"bell", {0.002, 0.60, {{1, 1, 4}, {2, 0.35, 6}, {3.01, 0.15, 9}, {4.2, 0.08, 14}}}},
    {"pluck", {0.004, 0.15, {{1, 1, 6}, {2, 0.45, 10}, {3, 0.2, 15}, {4, 0.1, 22}}}},
    {"bass", {0.010, 0.12, {{1, 1, 2.5}, {2, 0.4, 4}, {3, 0.1, 7}}}},
    {"pad", {0.400, 0.70, {{1, 1, 0.2}, {1.004, 0.6, 0.2}, {2, 0.15, 0.4}}}},
    {"bubble", {0.003, 0.04, {{1, 1, 18}}}},
    {"buzz", {0.004, 0.05, {{1, 1, 4}, {3, 0.4, 4}, {5, 0.25, 4}, {7, 0.15, 4}}, 0.6, 5}},
    {"shaker", {0.004, 0.03, {}, 1, 45}},
    {"wind", {0.080, 0.15, {}, 1, 3}},
};

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kEchoesKept = 4;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Adds the note to what is already in the track, so overlapping notes and voices mix. An unknown
// instrument makes at() throw; ParseScore has refused those already.
void Play(const Note& note, std::vector<float>& track, std::minstd_rand& random) {
    const Instrument& instrument = kInstruments.at(note.instrument);
    const size_t first = Samples(note.start);
    const size_t count = Samples(note.length + instrument.release);
    // Grows the track when the release rings past its end, and never shortens it.
    track.resize(std::max(track.size(), first + count));
    double phase = 0;
    double noise = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // A glide of 12 ends an octave up. The cap at 1 holds the final pitch during the release.
        const double frequency = note.frequency * std::exp2(note.glide * std::min(time / note.length, 1.0) / 12);
        const double turn = kTwoPi * frequency / kSampleRate;
        // The phase is summed up sample by sample; computing it as frequency times time would bend
        // the pitch wrongly during a glide.
        phase += turn;

        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // A one-pole low-pass: at 440 Hz each sample moves about 0.125 of the way to the white
        // noise. From about 3.5 kHz the cap of 1 applies and the noise passes unfiltered.
        noise += std::min(turn, 1.0) * (white - noise);
        double value = instrument.noise * noise * std::exp(-instrument.noiseDecay * time);
        for (const Partial& partial : instrument.partials) {
            // Partials from 11025 Hz up would fold back as false lower tones. The test is made per
            // sample because a glide can cross the limit.
            if (frequency * partial.ratio >= kSampleRate / 2) continue;
            value += partial.gain * std::sin(phase * partial.ratio) * std::exp(-partial.decay * time);
        }
        // Stays 1 until the note ends, then falls to 0 over the release; squared below, it is at a
        // quarter halfway through.
        const double fade = 1 - std::max(time - note.length, 0.0) / instrument.release;
        track[first + i] +=
            static_cast<float>(value * note.loudness * std::min(time / instrument.attack, 1.0) * fade * fade);
    }
}

void AddEcho(const Score& score, std::vector<float>& track) {
    const size_t delay = Samples(score.echoDelay);
    if (delay == 0) return;
    // Makes room for the echoes that follow the last sound: a delay of 0.18 s is 3969 samples, so
    // 15876 are added.
    track.resize(track.size() + kEchoesKept * delay);
    // Runs forward in place, so it reads samples that already contain echoes, and one pass yields
    // the whole fading series. A delay of 0 would add each sample to itself, hence the return
    // above.
    for (size_t i = delay; i < track.size(); ++i) track[i] += static_cast<float>(score.echoFeedback) * track[i - delay];
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

bool IsInstrument(std::string_view name) {
    return kInstruments.contains(name);
}

std::vector<float> Synthesise(const Score& score) {
    // At least one sample, so that the remainder below never divides by 0.
    const size_t length = std::max<size_t>(Samples(score.length), 1);
    std::vector<float> track(length);
    std::minstd_rand random;
    for (const Note& note : score.notes) Play(note, track, random);
    AddEcho(score, track);
    if (score.loops) {
        // The remainder lets a tail longer than the loop wrap round several times.
        for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
        track.resize(length);
    }
    // Starts just above 0 so that a silent track is not divided by 0.
    float peak = 1e-6f;
    for (const float sample : track) peak = std::max(peak, std::abs(sample));
    for (float& sample : track) sample *= static_cast<float>(score.level) / peak;
    return track;
}

std::string EncodeWave(const std::vector<float>& samples) {
    constexpr uint32_t kSampleBytes = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size()) * kSampleBytes;
    std::string bytes = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header, then the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);  // plain samples
    AppendLittleEndian(bytes, 1, 2);  // one channel
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(bytes, kSampleBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        // A level above 1 is clipped here. A negative sample wraps when made unsigned, and its low
        // two bytes are the two's complement that the format expects.
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)),
                           kSampleBytes);
    }
    return bytes;
}

}  // namespace tarvexo
