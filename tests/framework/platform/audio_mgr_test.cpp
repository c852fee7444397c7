/*
 * Listens to which clips the audio manager really starts, for music, pooled effects and the one
 * shared effect source. The fixture collects clip names from the engine's start signal, and
 * Started takes them out after a frame. Silence is therefore tested as an empty list, and waiting
 * lets clips end so that their sources become free.
 */
#include "framework/platform/audio/audio_mgr.h"

#include <gmock/gmock.h>

#include "framework/core/app/app.h"
#include "runtime/engine/audio/audio_source.h"
#include "runtime/toolkit/stage.h"
#include "support/hosted_app_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioMgrTest : public HostedAppFixture {
protected:
    void SetUp() override {
        Boot();
        // Attached after Boot, so clips started during it are not in the list.
        Audio::ClipStarted().Add({&owner, [this](const AudioClip& clip) { started.push_back(clip.Name()); }});
    }

    static AudioMgr& Mgr() { return AudioMgr::Instance(); }
    static int PoolSize() { return Mgr().Object().Require("DynamicAudioSource").ComponentCount(); }
    // Empties the list as it returns it; each check sees only the clips since the previous one.
    std::vector<std::string> Started() {
        Step();
        return std::exchange(started, {});
    }

    std::vector<std::string> started;
};

TEST_F(AudioMgrTest, MusicStartsOnceAndFollowsItsSwitch) {
    Mgr().PlayBGM("bgm_MainScene");
    Mgr().PlayBGM("bgm_MainScene");
    EXPECT_THAT(Started(), ElementsAre("bgm_MainScene"));

    Mgr().StopBGM();
    Mgr().SetIsOpenBGM(false);
    // With the switch off the request is silent but remembered: switching on again starts this
    // music without another call.
    Mgr().PlayBGM("bgm_MainScene");
    EXPECT_THAT(Started(), IsEmpty());
    Mgr().SetIsOpenBGM(true);
    EXPECT_THAT(Started(), ElementsAre("bgm_MainScene"));
}

TEST_F(AudioMgrTest, OverlappingEffectsGrowThePoolAndLaterOnesReuseIt) {
    Mgr().PlayDynamicEffect("BlockMove");
    Mgr().PlayDynamicEffect("BlockMove");
    Mgr().PlayDynamicEffect("add", 1);
    EXPECT_THAT(Started(), ElementsAre("BlockMove", "BlockMove"));
    Wait(5);
    Mgr().PlayDynamicEffect("Tips");
    EXPECT_THAT(Started(), ElementsAre("add", "Tips"));
    // Three sources served four effects, so Tips was played on one that had become free.
    EXPECT_EQ(PoolSize(), 3);

    ExpectError("Audio/absent");
    Mgr().PlayDynamicEffect("absent");
    EXPECT_THAT(Started(), IsEmpty());
}

TEST_F(AudioMgrTest, TheSharedSourceIsCutOrLeftAlone) {
    Mgr().PlayOnceEffect("slot", true);
    Wait(10);
    // Skipped, because slot still occupies the source after ten seconds. The button sound on the
    // next line cuts slot off instead of waiting.
    Mgr().PlayFullOnceEffect("add");
    Mgr().PlayUIAudio();
    EXPECT_THAT(Started(), ElementsAre("slot", "ui_ButtonDefault"));
    Wait(2);
    Mgr().PlayFullOnceEffect("add");
    EXPECT_THAT(Started(), ElementsAre("add"));
}

TEST_F(AudioMgrTest, SwitchedOffEffectsStaySilentAfterARestart) {
    Mgr().SetIsOpenEffect(false);
    App::Restart();
    // The restart needs a few frames before the manager can be used again.
    Step(5);
    EXPECT_TRUE(Mgr().IsOpenBGM());
    EXPECT_EQ(Stage::Instance().SoundVolume(), 0);
    Mgr().PlayDynamicEffect("add");
    Mgr().PlayOnceEffect("add");
    EXPECT_THAT(Started(), IsEmpty());
    // A muted effect does not even create a source.
    EXPECT_EQ(PoolSize(), 0);
}

}  // namespace
}  // namespace tarvexo
