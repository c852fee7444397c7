/*
 * Checks the sound made from a short score, and the place that the parser names when a score is
 * broken.
 */
#include "synth/synthesiser.h"

#include <gmock/gmock.h>

namespace tarvexo {
namespace {

TEST(Synthesiser, ALoopHasItsWrittenLengthPitchAndLevel) {
    const auto samples = Synthesise(ParseScore("tempo 120\nloop\nlevel 0.5\nvoice marimba 1\nA4 -", "tone"));
    ASSERT_EQ(samples.size(), kSampleRate);
    int rises = 0;
    // Counts upward zero crossings, one for each cycle: kSampleRate samples last one second, so A4
    // at 440 Hz gives about 440.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 3);
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.05);
}

TEST(Synthesiser, ABrokenScoreNamesItsFileAndLine) {
    for (const char* text : {"voice bell 1\nH4", "\nvoice kazoo 1", "\nC4", "\ntempo"}) {
        EXPECT_THAT([&] { ParseScore(text, "tune.score"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune.score:2: ")))
            << text;
    }
}

}  // namespace
}  // namespace tarvexo
