// Plays a score on a few soft instruments made of decaying partials and noise. The same score gives the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "synth/score.h"

namespace tarvexo {

inline constexpr int kSampleRate = 22050;

bool IsInstrument(std::string_view name);
// Mono samples whose peak is the score's level.
std::vector<float> Synthesise(const Score& score);
// A 16-bit WAV file.
std::string EncodeWave(const std::vector<float>& samples);

}  // namespace tarvexo
