// The game in a real window, on a virtual display of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/io/files.h"
#include "support/child_process.h"

namespace tarvexo {
namespace {

constexpr const char* kVirtualDisplay = "/usr/bin/Xvfb";
constexpr const char* kWindowTool = "/usr/bin/xdotool";

// A window manager's kill, or another program, destroys the window without asking: the game ends as a close ends it.
TEST(TheWindow, DestroyedFromOutsideEndsTheGameAsACloseDoes) {
    for (const char* tool : {kVirtualDisplay, kWindowTool}) {
        ASSERT_TRUE(std::filesystem::exists(tool)) << tool << " is missing: ./check installs xvfb and xdotool";
    }
    const TempFolder folder;
    ChildProcess display(kVirtualDisplay, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x1000x24"},
                         folder / "display.log");
    const auto number = display.ReadLine();
    ASSERT_TRUE(number.has_value()) << ReadFile(folder / "display.log");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    // The display's libraries may hold memory to the end of the process, which a sanitized build reports as a leak and
    // ends with its own code; what this checks is how the game ends.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);

    ChildProcess game("tarvexo", {"--data-dir", (folder / "data").string()}, folder / "game.log");
    ChildProcess search(kWindowTool, {"search", "--sync", "--name", "^Tarvexo"}, folder / "search.log");
    const auto window = search.ReadLine();
    ASSERT_TRUE(window.has_value()) << ReadFile(folder / "search.log");
    ChildProcess close(kWindowTool, {"windowclose", *window}, folder / "close.log");
    EXPECT_EQ(close.Finish(), 0) << ReadFile(folder / "close.log");

    EXPECT_EQ(game.Finish(), 0) << ReadFile(folder / "game.log");
    EXPECT_TRUE(std::filesystem::exists(folder / "data")) << "the game had started";
}

}  // namespace
}  // namespace tarvexo
