/*
 * Exercises logging and the on-screen debugging aids. LogMgrTest installs a channel that records
 * error reports, starts LogMgr as a debug or release version and reads back the files in the Log
 * folder. DebugAidsTest reads the overlay as one caption a line and taps captions by their text,
 * to drive the console, the profiler and the gesture-opened log viewer. The AppConst switches are
 * set before the Init call they are meant to influence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "framework/core/app/app_const.h"
#include "framework/core/app/deployment.h"
#include "framework/core/debug/analyze_util.h"
#include "framework/core/debug/assist_debug_mgr.h"
#include "framework/core/debug/log_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/debug/log_viewer.h"
#include "framework/core/journal.h"
#include "framework/platform/channel/channel.h"
#include "runtime/engine/device.h"
#include "runtime/engine/overlay.h"
#include "runtime/io/json.h"
#include "runtime/io/text.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

struct ReportingChannel : BaseChannel {
    void reportError(const std::string& text) override {
        reports.push_back(text);
        // Logs an error from inside the reporting of an error, which would go round in circles if
        // the log manager reported this one too.
        if (failing) LogUtil::LogError("the reporter is down");
    }

    std::vector<std::string> reports;
    bool failing = false;
};

struct LogMgrTest : EngineFixture {
    LogMgrTest() { Channel::Init(channel); }
    // The manager is shared by all tests, so it is shut down even when a test ends early.
    ~LogMgrTest() override { LogMgr::Instance().Dispose(); }

    void Start(bool debug) {
        AppConst::IsDebugVersion = debug;
        LogMgr::Instance().Init();
    }
    std::string Received() const { return FileEndingIn("_Received.log"); }
    // The start of the file name is left open and just the ending compared. The placeholder text
    // makes a failed match readable when no file fits.
    std::string FileEndingIn(std::string_view suffix) const {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().string().ends_with(suffix)) return ReadFile(file.path());
        }
        return "no file";
    }

    const std::shared_ptr<ReportingChannel> channel = std::make_shared<ReportingChannel>();
    const std::filesystem::path folder = DataFolder() / "Log";
};

TEST_F(LogMgrTest, ADebugVersionWritesEveryEntryIntoAnEmptiedFolder) {
    // Left over from an earlier run; starting a debug version must clear it away.
    WriteFileAtomic(folder / "last run.log", "old");
    Start(true);
    ExpectError("bad");
    LogUtil::LogWarning("odd");
    LogUtil::LogError("bad");
    LogMgr::Instance().Dispose();
    // After Dispose this reaches neither the file nor the channel, whose single report is the
    // first error. The warning was written to the file but not reported.
    LogUtil::LogError("bad but too late");

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
    EXPECT_THAT(Received(), StartsWith("[12:00:00] [WARN] (Warning): odd\n[12:00:00] [ERROR] (Error): bad\n"));
    EXPECT_THAT(Received(), Not(HasSubstr("too late")));
    EXPECT_THAT(channel->reports, ElementsAre(StartsWith("ERROR: bad\n")));
}

TEST_F(LogMgrTest, AReleaseVersionOnlyReportsAndAFailingReporterIsNotReportedToItself) {
    Start(false);
    channel->failing = true;
    ExpectError("thrown");
    ExpectError("the reporter is down");
    // The exception is caught, logged and reported once. The channel then logs its own error,
    // which must not come back as a second report, and a release version creates no Log folder.
    RunGuarded([] { throw std::runtime_error("thrown"); });
    EXPECT_THAT(channel->reports, ElementsAre(StartsWith("EXCEPTION: ")));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(LogMgrTest, LinesStayWholeWhileOtherThreadsLogThroughTheDisposal) {
    // Keeps up to 600 lines out of the test output.
    Log::SetEcho(Log::Echo::Nothing);
    Start(true);
    const auto chatter = [] {
        for (int line = 0; line < 200; ++line) LogUtil::Log("a whole line");
    };
    {
        // Both threads may still be logging when Dispose runs. They are joined at the end of the
        // block, so the file is read after all writing has stopped.
        const std::jthread first(chatter);
        const std::jthread second(chatter);
        chatter();
        LogMgr::Instance().Dispose();
    }
    const std::vector<std::string> lines = Split(Trim(Received()), '\n');
    // This thread's 200 lines were logged before Dispose. How many the other two got in is open,
    // but a torn or mixed line would fail the check below.
    EXPECT_GE(lines.size(), 200u);
    EXPECT_THAT(lines, ::testing::Each("[12:00:00] [INFO] (Log): a whole line"));
}

TEST_F(LogMgrTest, AnExceptionThatEndsTheProcessIsWrittenToItsOwnFile) {
    Start(true);
    const auto die = [] {
        try {
            // Terminating inside the handler leaves a current exception for its text to be taken
            // from. Let out of the statement instead, it would be caught by the death test.
            throw std::runtime_error("last words");
        } catch (...) {
            std::terminate();
        }
    };
    // The process that dies is a child of this one, so the file on disk is what can be checked
    // here.
    EXPECT_DEATH(die(), "");
    EXPECT_THAT(FileEndingIn("_Unhandled.log"),
                MatchesRegex(R"(\[12:00:00] \[ERROR] \(UnresolvedException\): .*last words.)"));
}

TEST_F(LogMgrTest, TheSwitchSilencesOnlyInformation) {
    LogUtil::LogObject("probe", Json::Parse("[1]"));
    LogUtil::EnableLog(false, nullptr);
    LogUtil::Log("probe");
    LogUtil::LogFormat("{0}", "probe");
    LogUtil::LogObject("probe", Json());
    LogUtil::LogWarningFormat("{0} warning", "probe");
    EXPECT_EQ(CountLogged("probe\n[1]"), 1);
    // Two entries contain "probe": the object logged before the switch, and the warning logged
    // after it. The three informational calls in between leave nothing.
    EXPECT_EQ(CountLogged("probe"), 2);
}

struct DebugAidsTest : EngineFixture {
    // The captions on screen, one a line.
    std::string Shown() {
        // Runs a frame first, so that the captions reflect the latest changes.
        Step();
        std::string shown;
        for (const Inspection::Text& text : Overlay::InspectAll().texts) shown += text.text + "\n";
        return shown;
    }
    void TapCaption(std::string_view part) {
        Step();
        for (const Inspection::Text& text : Overlay::InspectAll().texts) {
            // The first caption containing the text is tapped, so a part that occurs in several
            // captions must be chosen with their order in mind.
            if (text.text.find(part) != std::string::npos) return Tap(text.rect.Center());
        }
        ADD_FAILURE() << "no caption with " << part;
    }
};

TEST_F(DebugAidsTest, ByDefaultOnlyTheDeviceIsDescribed) {
    AssistDebugMgr::Instance().Init();
    // Asks for a single entry with the screen resolution directly followed by the line on
    // little-endian byte order.
    EXPECT_EQ(CountLogged("\n屏幕分辨率:720x1280\n是否是小端字节序:"), 1);
    EXPECT_EQ(AssistDebugMgr::Instance().Object().ChildCount(), 0);
}

TEST_F(DebugAidsTest, TheConsoleCollectsFiltersAndClearsProblems) {
    AppConst::IsEnableAssistConsole = true;
    AssistDebugMgr::Instance().Init();
    EXPECT_THAT(Shown(), MatchesRegex("Console\nFPS [0-9]+\n"));

    ExpectError("headline");
    LogUtil::Log("chatter");
    LogUtil::LogError("headline\nsecond line");
    std::jthread([] { LogUtil::LogWarning("from afar"); }).join();
    TapCaption("FPS");
    // The list shows the first line of each entry in the order logged. "chatter" came before both
    // but is missing after Clear, so plain information is not listed at this point.
    EXPECT_THAT(
        Shown(),
        HasSubstr(
            "Warning [1]\nError [1]\nFatal [0]\nClear\n[Error] [12:00:00] headline\n[Warning] [12:00:00] from afar\n"));

    // Tapping an entry opens its full text, and tapping a counter hides that kind, so the warning
    // disappears while the error's second line is shown.
    TapCaption("headline");
    TapCaption("Warning [1]");
    EXPECT_THAT(Shown(), HasSubstr("second line\r\n\r\n"));
    EXPECT_THAT(Shown(), Not(HasSubstr("from afar")));
    TapCaption("Clear");
    EXPECT_THAT(Shown(), ::testing::EndsWith("Warning [0]\nError [0]\nFatal [0]\nClear\n"));
}

TEST_F(DebugAidsTest, EveryTabOpensAndTheQualityStaysInRange) {
    AppConst::IsEnableAssistConsole = true;
    AssistDebugMgr::Instance().Init();
    TapCaption("FPS");
    for (const std::string tab : {"Memory", "System", "Screen", "Environment", "Quality"}) {
        TapCaption(tab);
        EXPECT_THAT(Shown(), HasSubstr(tab + " Information"));
    }
    // Each tap on this caption raises the quality one level. After three the label must show High,
    // marked as the highest.
    for (int taps = 0; taps < 3; ++taps) TapCaption("提升一级");
    EXPECT_THAT(Shown(), HasSubstr("High [最高]"));
}

TEST_F(DebugAidsTest, TheProfilerShowsItsLineAfterASecond) {
    AppConst::IsEnableGUI = true;
    AppConst::IsEnableAssistAppProfiler = true;
    AssistDebugMgr::Instance().Init();
    // Nothing is shown until a second has passed, hence the wait of 1.1. The whole text must then
    // match, so no other caption may be there.
    EXPECT_EQ(Shown(), "");
    Wait(1.1);
    EXPECT_THAT(Shown(), MatchesRegex("60FPS 总内存[0-9]+M-占用[0-9]+M 堆内存[0-9]+M-占用[0-9]+M\n"));
}

TEST_F(DebugAidsTest, AnExceptionIsSearchedOnlyOnConfiguredSites) {
    Journal journal;
    Device::UrlOpened().Add({&journal, [&](const std::string& url) { journal.Note(url); }});
    const std::runtime_error error("a b&c");
    SearchUtil::ExceptionSearch(error);
    // The first search opened nothing, as no site was configured. Now {0} is replaced by the
    // escaped message: "a b&c" becomes a%20b%26c, since a bare & would start another query
    // parameter.
    Deployment::Current().pageUrls["search2"] = "https://search.example/?q={0}";
    SearchUtil::ExceptionSearch(error);
    EXPECT_EQ(journal.Take(), "https://search.example/?q=a%20b%26c");
}

TEST_F(DebugAidsTest, TheLogViewerOpensOnlyForEnoughCirclesInOneStroke) {
    // The 3 is the number of circles wanted in one stroke: 2.5 is too few and 3.25 is enough.
    SceneObject::Make("Reporter").AddComponent<LogViewer>(3);
    const auto drawCircles = [this](float circles) {
        // Twelve points a circle lie 30 degrees apart, 100 units from the screen's centre. 2.5
        // circles make 30 moves and 3.25 make 39.
        constexpr float kStepsPerCircle = 12;
        const auto at = [](float step) {
            const float angle = 2 * kPi * step / kStepsPerCircle;
            return Vec2(360, 640) + 100.0f * Vec2(std::cos(angle), std::sin(angle));
        };
        Press(at(0));
        for (float step = 1; step <= circles * kStepsPerCircle; ++step) MoveTo(at(step));
        Release(at(0));
    };
    LogUtil::LogWarning("pushed out");
    // Adds kEntriesKept - 1 lines. With the warnings before and after, that is one entry too many,
    // so the oldest drops out.
    for (size_t line = 1; line < LogViewer::kEntriesKept; ++line) LogUtil::Log("chatter");
    LogUtil::LogWarning("headline");

    // Two strokes add up to five circles, but the count starts afresh with each press. The long
    // swings along one line that follow do not count as circles either.
    drawCircles(2.5f);
    drawCircles(2.5f);
    Press({100, 640});
    for (int swing = 1; swing < 20; ++swing) MoveTo({swing % 2 == 0 ? 100 : 600, 640});
    Release({600, 640});
    EXPECT_EQ(Shown(), "");
    // While closed, the viewer must leave no overlay element that could catch touches meant for
    // the game.
    EXPECT_EQ(Overlay::TopmostAt({360, 640}), nullptr);

    drawCircles(3.25f);
    EXPECT_THAT(Shown(), HasSubstr("Information\nheadline\nchatter\n"));
    // Hides plain information. Newest entries come first, so "headline" stands alone, which also
    // proves that "pushed out" is gone.
    TapCaption("Information");
    EXPECT_THAT(Shown(), ::testing::EndsWith("Information\nheadline\n"));
    TapCaption("Close");
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace tarvexo
