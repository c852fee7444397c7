// The engine's process-wide services: log, clocks, chance, posted work, settings and device.
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "runtime/engine/calendar.h"
#include "runtime/engine/device.h"
#include "runtime/engine/main_thread.h"
#include "runtime/engine/random.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ServicesTest : public EngineFixture {
protected:
    std::filesystem::path SettingsFile() const { return DataFolder() / "device_settings.json"; }
};

TEST_F(ServicesTest, ALogListenerMayLogOnAnyThreadAndEndsWithItsSubscription) {
    ExpectError("from a worker");
    auto subscription = Log::Listen([](const LogEntry& entry) {
        // Logging from inside the listener calls it again. The type check ends that, because the
        // nested entry is Info and not Error.
        if (entry.type == LogType::Error && !entry.stackTrace.empty()) Log::Info("reported");
    });
    std::thread([] { Log::Error("from a worker"); }).join();
    subscription.reset();
    // Logged after the subscription has ended, so it must not add a second report.
    Log::Error("from a worker");
    EXPECT_EQ(CountLogged("reported"), 1);
}

TEST_F(ServicesTest, TheCalendarFollowsFramesAndSkipsWithoutMovingFrameTime) {
    // Wait counts real seconds. Ten of them move the calendar by 10 and scaled time by 5, and the
    // skipped day shows up in the calendar alone: 86400 + 10 = 86410.
    Time::SetScale(0.5f);
    Wait(10.0);
    Calendar::Skip(86400);
    EXPECT_EQ(Calendar::UnixSeconds(), kStartUnixSeconds + 86410);
    EXPECT_NEAR(Time::Now(), 5.0f, 1e-3f);
    EXPECT_NEAR(Time::RealNow(), 10.0f, 1e-3f);
    Calendar::Set(1000);
    EXPECT_EQ(Calendar::UnixMilliseconds(), 1'000'000);
}

TEST_F(ServicesTest, DrawsReplayFromTheSeedAndRespectTheirEnds) {
    const auto draw = [] {
        std::vector<int> draws(100);
        // The upper end of an integer range is excluded, so the possible draws are -1, 0 and 1.
        for (int& each : draws) each = Random::Range(-1, 2);
        return draws;
    };
    const std::vector<int> first = draw();
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
    // A second batch continues the sequence and differs. Restarting the engine returns to the
    // seed, and the first batch comes back.
    EXPECT_NE(draw(), first);
    RestartEngine();
    EXPECT_EQ(draw(), first);

    // A source stuck at its top value probes the ends. Plain scaling would give 0 + 1.0 * 5 = 5,
    // so the integer result has to be held at 4; a float range may return its upper end exactly,
    // and an empty range returns its start.
    Random::Replace([] { return 1.0; });
    EXPECT_EQ(Random::Range(0, 5), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

TEST_F(ServicesTest, PostedAndDelayedWorkRunsOnTheMainThreadUnlessItsOwnerHasGone) {
    std::string ran;
    Tracked owner;
    auto leaver = std::make_unique<Tracked>();
    // Delays run on unscaled time, so the work still comes due at scale zero.
    Time::SetScale(0.0f);
    MainThread::After(0.2, {&owner, [&] { ran += "late "; }});
    // Queued after the later one. A single step of 0.25 s passes both due times, and they must run
    // by due time and not in the order of queuing.
    MainThread::After(0.1, {&owner, [&] { ran += "early "; }});
    MainThread::After(0.1, {leaver.get(), [&] { ran += "orphan "; }});
    std::thread([&] { MainThread::Post([&] { ran += MainThread::IsCurrent() ? "posted " : "elsewhere "; }); }).join();
    // With its owner gone before the step, the orphan call is dropped.
    leaver.reset();
    GetEngine().Step(0.25f);
    EXPECT_EQ(ran, "posted early late ");
}

TEST_F(ServicesTest, SettingsWriteThemselvesAndKeepTheirTypes) {
    // Not valid UTF-8, which JSON text cannot carry directly, so the bytes must come back
    // unchanged from whatever form the file stores.
    const std::string notUtf8 = "\xFF\xFE\x01";
    Settings::SetInt("level", 3);
    Settings::SetFloat("cash", 12.35f);
    Settings::SetFloat("whole", 2.0f);
    Settings::SetString("bytes", notUtf8);
    Wait(1.0);
    // Nothing asked for a save: it happened while time passed. The float is written briefly as
    // 12.35, not with the digits of its nearest binary value.
    EXPECT_THAT(ReadFile(SettingsFile()), HasSubstr("12.35"));
    EXPECT_EQ(std::filesystem::status(SettingsFile()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    Settings::DeleteKey("level");
    // No frame runs between these changes and the restart, so shutting down has to write them.
    Settings::SetString("name", "Zoë");
    RestartEngine();
    EXPECT_FALSE(Settings::HasKey("level"));
    EXPECT_EQ(Settings::GetFloat("cash"), 12.35f);
    EXPECT_EQ(Settings::GetFloat("whole"), 2.0f);
    // A whole-valued float stays a float on disk; asking for it as an integer yields the fallback.
    EXPECT_EQ(Settings::GetInt("whole", -1), -1);
    EXPECT_EQ(Settings::GetString("name"), "Zoë");
    EXPECT_EQ(Settings::GetString("bytes"), notUtf8);
}

TEST_F(ServicesTest, AMalformedSettingsFileIsNamedAndKeptAside) {
    ExpectError("device_settings.json");
    // The three contents are a truncated document, valid JSON whose root is not an object, and a
    // value of the wrong type. Each must replace the copy set aside in the previous round.
    for (const std::string content : {"{\"ints\": {", "[1]", R"({"ints": {"level": "three"}})"}) {
        WriteFileAtomic(SettingsFile(), content);
        RestartEngine();
        EXPECT_FALSE(Settings::HasKey("level"));
        EXPECT_EQ(ReadFile(SettingsFile().string() + ".broken"), content);
    }
}

TEST_F(ServicesTest, TheDeviceKeepsItsIdAndOpensOnlyWebAddresses) {
    const std::string id = Device::UniqueId();
    RestartEngine();
    EXPECT_EQ(Device::UniqueId(), id);

    std::vector<std::string> opened;
    Device::UrlOpened().Add(
        Delegate<void(const std::string&)>::Unowned([&](const std::string& url) { opened.push_back(url); }));
    // Another scheme, a command-line option and an address containing a space are turned away. The
    // scheme is compared without regard to case, and the accepted address is passed on unaltered.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ b", "HTTPS://a.example/"})
        Device::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example/"));
}

}  // namespace
}  // namespace tarvexo
