// Every program and benchmark answers as the others do: the usage on --help and code 0, one line on standard error and
// code 2 for a bad command line, and that line names an option that the program does not know before anything else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/io/files.h"
#include "support/child_process.h"

namespace tarvexo {
namespace {

using testing::HasSubstr;

constexpr int kBadCommandLine = 2;
constexpr const char* kUnknownOption = "--no-such-option";

std::string Output(ChildProcess& program) {
    std::string output;
    while (const auto line = program.ReadLine()) output += *line + "\n";
    return output;
}

TEST(ToolCommandLines, HelpGivesTheUsageAndABadCommandLineIsOneLine) {
    const struct {
        const char* program;
        const char* arguments;
    } tools[] = {
        {"tarvexo-pack", "TABLE_FOLDER DEPLOYMENT_FILE BUNDLE_FILE"},
        {"tarvexo-synth", "SCORE_FILE WAV_FILE"},
        {"tarvexo-binder", "OUTPUT_FOLDER UI_FOLDER [FIXTURE_FOLDER...]"},
    };
    const TempFolder logs;
    for (const auto& [program, arguments] : tools) {
        ChildProcess help(program, {"--help"}, logs / "help");
        EXPECT_THAT(Output(help), HasSubstr(std::string(program) + " [OPTIONS] " + arguments)) << program;
        EXPECT_EQ(help.Finish(), 0) << program;

        for (const std::vector<std::string>& bad :
             {std::vector<std::string>{kUnknownOption, "a", "b", "c"}, std::vector<std::string>{}}) {
            const auto log = logs / (std::string(program) + std::to_string(bad.size()));
            ChildProcess refused(program, bad, log);
            EXPECT_EQ(refused.Finish(), kBadCommandLine) << program;
            const std::string said = ReadFile(log);
            EXPECT_THAT(said, testing::StartsWith(std::string(program) + ": "));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        }
    }
}

// An unknown option given alone: a program that also needs other options or arguments names the unknown one first.
TEST(ToolCommandLines, EveryProgramAndBenchmarkAnswersHelpAndNamesAnUnknownOption) {
    const char* programs[] = {
        "tarvexo",      "tarvexo-server",    "tarvexo-drive",        "tarvexo-preview",
        "tarvexo-pack", "tarvexo-synth",     "tarvexo-binder",       "bare_window_bench",
        "frame_bench",  "outbox_bench",      "pacing_bench",         "play_bench",
        "server_bench", "server_load_bench", "server_streams_bench", "window_bench",
    };
    const TempFolder logs;
    for (const char* program : programs) {
        ChildProcess help(program, {"--help"}, logs / (std::string(program) + "-help"));
        EXPECT_THAT(Output(help), testing::Not(testing::IsEmpty())) << program;
        EXPECT_EQ(help.Finish(), 0) << program;

        const auto log = logs / (std::string(program) + "-bad");
        ChildProcess refused(program, {kUnknownOption}, log);
        EXPECT_EQ(refused.Finish(), kBadCommandLine) << program;
        const std::string said = ReadFile(log);
        EXPECT_THAT(said, HasSubstr(kUnknownOption)) << program;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << program << ": " << said;
    }
}

}  // namespace
}  // namespace tarvexo
