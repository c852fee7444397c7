// How many popups a new player meets in a first game: the reward popups of its first moves, and the popups stacked over
// its result. The player clears rows when it can, takes every reward, closes every offer, and after the counted moves
// plays to lose and declines the revive. Each seed is a new player, with the start-up popups off.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "runtime/io/command_line.h"
#include "support/board_bot.h"
#include "support/player.h"

namespace tarvexo {
namespace {

constexpr int kFirstSeed = 1;
constexpr int kLastSeed = 6;
constexpr int kCountedMoves = 15;
constexpr int kTarget = 13;
// Every frame, so that a popup that follows another of its kind at once still counts as a second one.
constexpr double kLookEvery = 1.0 / 60;
// A popup without a reward button is closed after this long, and one without a way out is tapped anywhere.
constexpr double kPatience = 3;
// The level-up congratulation comes half a second after the result.
constexpr double kResultSettles = 5;
constexpr double kLongestGame = 1200;

// What is not a popup: the board and its banners, fly-ins and toasts, the top bar, masks, the host's placeholders and
// the counters of the battle screen that a fly-in raises.
const std::set<std::string> kNotPopups{"BattleUI",
                                       "HolderUI",
                                       "WaterMaskUI",
                                       "LogicTipsUI",
                                       "TipsUI",
                                       "RewardTransitionUI",
                                       "LogicRewardTransitionUI",
                                       "ComboUI",
                                       "LeveltraUI",
                                       "BasicInfoUI",
                                       "CommonMaskUI",
                                       "GameOverUI",
                                       "[GamePlay]",
                                       "Host",
                                       "com_pp_5",
                                       "com_diamond_4"};
// Offers that the player declines.
const std::set<std::string> kOffers{"PaypalByTimerUI", "RenewalUI", "ReceivePropUI", "TaskAchievenmentUI"};
constexpr const char* kRewardButtons[] = {"/btn_collect", "/btn_coliect", "/btn_an", "/btn_get",
                                          "/btn_receive", "/btn_free",    "/Button"};
constexpr const char* kWaysOut[] = {"/btn_close", "/closeBtn", "/backBtn"};

std::string SurfaceOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

bool EndsWithAny(const std::string& path, const auto& endings) {
    return std::ranges::any_of(endings, [&](const char* ending) { return path.ends_with(ending); });
}

struct Tally {
    int early = 0;
    int onFirstMove = 0;
    int overResult = 0;
    std::map<std::string, int> earlyNames;
    std::map<std::string, int> overNames;
};

class FirstGame {
public:
    FirstGame(int seed, bool giftSwitch) {
        player_.seed = seed;
        player_.giftSwitch = giftSwitch;
        player_.Start();
        player_.Videos("complete");
        player_.StartGame();
    }

    void Play(Tally& tally) {
        BoardBot bot(player_);
        int moves = 0;
        double unchangedFor = 0;
        double resultFreeFor = 0;
        std::set<std::string> open;
        for (double waited = 0; waited < kLongestGame; waited += kLookEvery) {
            const Json state = player_.State();
            const std::set<std::string> popups = Popups(state);
            const bool isOver = IsOpen(state, "GameOverUI");
            for (const std::string& name : popups) {
                if (open.contains(name)) continue;
                if (isOver) {
                    ++tally.overResult;
                    ++tally.overNames[name];
                } else if (moves <= kCountedMoves) {
                    ++tally.early;
                    ++tally.earlyNames[name];
                    if (moves == 1) ++tally.onFirstMove;
                }
            }
            unchangedFor = popups == open ? unchangedFor + kLookEvery : 0;
            open = popups;
            resultFreeFor = isOver && popups.empty() ? resultFreeFor + kLookEvery : 0;
            if (resultFreeFor > kResultSettles) return;
            if (!popups.empty()) {
                Answer(state, popups, unchangedFor);
            } else if (!isOver && state["game"]["ready"] == true) {
                if (bot.TryMove(moves < kCountedMoves ? BoardBot::Skill::Good : BoardBot::Skill::Bad)) ++moves;
            }
            player_.Wait(kLookEvery);
        }
        throw std::runtime_error("the game did not end: " + player_.State().Dump());
    }

private:
    static bool IsOpen(const Json& state, const std::string& screen) {
        return std::ranges::count(state["screens"].AsArray(), Json(screen)) > 0;
    }

    // Pages of the reward layer are no screens, so their tappable parts count as well.
    static std::set<std::string> Popups(const Json& state) {
        std::set<std::string> popups;
        for (const Json& screen : state["screens"].AsArray()) popups.insert(screen.AsString());
        for (const Json& path : state["tappable"].AsArray()) popups.insert(SurfaceOf(path.AsString()));
        std::erase_if(popups, [](const std::string& name) { return kNotPopups.contains(name); });
        return popups;
    }

    // Declines an offer, takes a reward, or after a while closes whatever is on top.
    void Answer(const Json& state, const std::set<std::string>& popups, double unchangedFor) {
        std::vector<std::string> paths;
        for (const Json& path : state["tappable"].AsArray()) {
            if (popups.contains(SurfaceOf(path.AsString()))) paths.push_back(path.AsString());
        }
        if (paths.empty()) return;
        const std::string top = SurfaceOf(paths.back());
        const auto find = [&](const auto& endings) {
            return std::find_if(paths.rbegin(), paths.rend(), [&](const std::string& path) {
                return SurfaceOf(path) == top && EndsWithAny(path, endings);
            });
        };
        auto choice = kOffers.contains(top) ? find(kWaysOut) : find(kRewardButtons);
        if (choice == paths.rend() && unchangedFor > kPatience) choice = find(kWaysOut);
        if (choice == paths.rend() && unchangedFor > 2 * kPatience) choice = paths.rbegin();
        if (choice != paths.rend()) player_.Do("tap " + *choice);
    }

    Player player_;
};

std::string Names(const std::map<std::string, int>& names) {
    std::vector<std::string> parts;
    for (const auto& [name, count] : names) parts.push_back(fmt::format("{} {}", name, count));
    return parts.empty() ? "none" : fmt::format("{}", fmt::join(parts, ", "));
}

void Measure(bool giftSwitch) {
    Tally tally;
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) FirstGame(seed, giftSwitch).Play(tally);
    const std::string switchText = giftSwitch ? "on" : "off";
    const std::string target = giftSwitch ? fmt::format(" (target {})", kTarget) : "";
    fmt::print(
        "reward popups in the first {} moves of {} first games, gift switch {}: {}{}, {} on the first move; {}\n",
        kCountedMoves, kLastSeed - kFirstSeed + 1, switchText, tally.early, target, tally.onFirstMove,
        Names(tally.earlyNames));
    fmt::print("popups over the game-over result of those games, gift switch {}: {}; {}\n", switchText,
               tally.overResult, Names(tally.overNames));
}

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    CLI::App command("How many popups a new player meets in a first game, with the pacing on, off or both.",
                     "pacing_bench");
    std::string which = "both";
    command.add_option("PACING", which, "on, off or both")
        ->capture_default_str()
        ->check(CLI::IsMember({"on", "off", "both"}));
    return RunCommandLine(command, argc, argv, [&] {
        if (which != "off") Measure(true);
        if (which != "on") Measure(false);
        return 0;
    });
}
