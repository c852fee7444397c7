/*
 * Looks at the game every half second, tries a move when the board is ready, and otherwise taps
 * the button with the least patience left to wait for. Patience is a base by kind of button plus a
 * second for each earlier tap on the same path, so a useless button gives way to others.
 */
#include "scenarios/robustness/way_to_board.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string_view>

#include "support/board_bot.h"

namespace tarvexo {
namespace {

constexpr double kLookEvery = 0.5;
constexpr double kLongestSearch = 300;

// How long the player hesitates before tapping something, and how much longer for each time that it did not help.
constexpr double kBeforeAnyButton = 2;
constexpr double kBeforeGameButton = 10;
constexpr double kPerRepeat = 1;

constexpr std::array<std::string_view, 8> kWaysOut = {"/btn_close", "/closeBtn", "/btn_back",  "/backBtn",
                                                      "/btn_play",  "/btn_get",  "/btn_retry", "/btn_cancel"};

double Hesitation(const std::string& path) {
    if (std::ranges::any_of(kWaysOut, [&](std::string_view name) { return path.ends_with(name); })) return 0;
    // While only these can be tapped, the board is most likely still moving.
    const bool isPartOfGame = path.starts_with("BattleUI/") || path.starts_with("[GamePlay]");
    return isPartOfGame ? kBeforeGameButton : kBeforeAnyButton;
}

}  // namespace

void FindWayToBoard(GameControls& game) {
    BoardBot bot(game);
    std::map<std::string, int> repeats;
    double lastTap = 0;
    for (double time = 0; time < kLongestSearch; time += kLookEvery) {
        const Json state = game.State();
        if (state["game"]["ready"] == true && bot.TryMove()) return;
        const Json::Array& paths = state["tappable"].AsArray();
        const auto patience = [&](const Json& path) {
            // A plain button already tapped three times needs 2 + 3 = 5 seconds since the last
            // tap.
            return Hesitation(path.AsString()) + kPerRepeat * repeats[path.AsString()];
        };
        // Walked backwards, so among equals the path listed last wins.
        const auto best = std::ranges::min_element(paths.rbegin(), paths.rend(), {}, patience);
        // With nothing to tap, best is the end and must not be read; the loop only waits.
        if (best != paths.rend() && patience(*best) <= time - lastTap) {
            game.Try("tap " + best->AsString());
            ++repeats[best->AsString()];
            lastTap = time;
        }
        game.Wait(kLookEvery);
    }
    throw std::runtime_error("there is no way back to a playable board: " + game.State().Dump());
}

}  // namespace tarvexo
