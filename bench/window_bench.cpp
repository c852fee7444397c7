// The game in a real window, on an empty data folder. Prints the milliseconds to its first picture and to the end of
// loading; then, after resting for the seconds given, the share of a core that it used meanwhile and its peak memory.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "framework/ui/ui_mgr.h"
#include "launcher/game_program.h"
#include "process_usage.h"
#include "runtime/engine/log.h"
#include "runtime/io/command_line.h"
#include "runtime/io/text.h"
#include "stopwatch.h"

namespace tarvexo {
namespace {

// Lets the opening animations end.
constexpr double kSettleMilliseconds = 3000;

class Watcher : public Tracked {
public:
    explicit Watcher(double restSeconds) : rest_(restSeconds * 1000) {}

    void OnFrameEnded() {
        const double now = MillisecondsSinceLaunch();
        if (firstPicture_ == 0) firstPicture_ = now;
        if (playable_ == 0) {
            if (UIMgr::Instance().IsExistUI("LoadingUI")) return;
            playable_ = now;
            fmt::print("{:.0f} {:.0f}", firstPicture_, playable_);
            if (rest_ == 0) Engine::Instance().RequestQuit();
        } else if (now < playable_ + kSettleMilliseconds) {
            restBegan_ = now;
            cpuBefore_ = CpuMilliseconds();
        } else if (now > restBegan_ + rest_) {
            fmt::print(" {:.1f} {:.0f}", 100 * (CpuMilliseconds() - cpuBefore_) / (now - restBegan_), PeakMegabytes());
            Engine::Instance().RequestQuit();
        }
    }

private:
    double rest_;
    double firstPicture_ = 0;
    double playable_ = 0;
    double restBegan_ = 0;
    double cpuBefore_ = 0;
};

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    Log::SetEcho(Log::Echo::Problems);
    const TempFolder folder;
    CLI::App command("The game in a real window: its first picture, the end of loading, then its rest.",
                     "window_bench");
    double rest = 0;
    command.add_option("SECONDS", rest, "How long it rests before its use is read")->check(CLI::NonNegativeNumber);
    return RunCommandLine(command, argc, argv, [&] {
        Watcher watcher(rest);
        GameProgram game({.dataDir = folder.Path()});
        Engine::Instance().frameEnded.Add({&watcher, &Watcher::OnFrameEnded});
        game.Run();
        fmt::print("\n");
        return 0;
    });
}
