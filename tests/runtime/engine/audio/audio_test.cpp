/*
 * Plays a generated clip through one source and checks playing time, pausing, looping, disabling
 * and the refusal of a cut file. The fixture records the clip names that the start event reports
 * for its source.
 */
#include <gmock/gmock.h>

#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using namespace std::string_literals;

class AudioTest : public EngineFixture {
protected:
    // The s suffix keeps the header's zero bytes, where a plain literal would end at the first.
    // The body can use source because members are initialised before it runs.
    AudioTest() {
        // 8-bit mono at 8000 Hz; 4000 samples make half a second.
        const std::string header =
            "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s;
        WriteAsset("Audio/beep.wav", header + std::string(4000, '\x80'));
        WriteAsset("Audio/cut.wav", header.substr(0, 30));
        source.SetClip(Resources::Load<AudioClip>("Audio/beep"));
        Audio::ClipStarted().Add({&source, [this](const AudioClip& clip) { started.push_back(clip.Name()); }});
    }

    AudioSource& source = SceneObject::Make("speaker").AddComponent<AudioSource>();
    std::vector<std::string> started;
};

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsDelayAndItsClipsLength) {
    source.PlayDelayed(1.0f);
    Wait(0.9);
    EXPECT_TRUE(source.IsPlaying() && started.empty());
    Wait(0.4);
    // 1.3 of the 1.5 seconds (1.0 delay, 0.5 clip) have passed, and the pause must not use up the
    // other 0.2: playing at 1.4, over at 1.6.
    source.Pause();
    Wait(5.0);
    source.Play();
    Wait(0.1);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(started, ::testing::ElementsAre("beep"));
}

TEST_F(AudioTest, ALoopPlaysUntilTheSourceIsDisabled) {
    source.loop = true;
    source.Play();
    Wait(3.0);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ACutFileIsRefusedByName) {
    ExpectError("cut.wav");
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/cut"));
}

}  // namespace
}  // namespace tarvexo
