// The build's own tools answer as every program does: the usage on --help, one line and code 2 for a bad command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/io/files.h"
#include "support/child_process.h"

namespace tarvexo {
namespace {

using testing::HasSubstr;

constexpr int kBadCommandLine = 2;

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
        std::string usage;
        while (const auto line = help.ReadLine()) usage += *line + "\n";
        EXPECT_THAT(usage, HasSubstr(std::string(program) + " [OPTIONS] " + arguments)) << program;
        EXPECT_EQ(help.Finish(), 0) << program;

        for (const std::vector<std::string>& bad :
             {std::vector<std::string>{"--no-such-option", "a", "b", "c"}, std::vector<std::string>{}}) {
            const auto log = logs / (std::string(program) + std::to_string(bad.size()));
            ChildProcess refused(program, bad, log);
            EXPECT_EQ(refused.Finish(), kBadCommandLine) << program;
            const std::string said = ReadFile(log);
            EXPECT_THAT(said, testing::StartsWith(std::string(program) + ": "));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        }
    }
}

}  // namespace
}  // namespace tarvexo
