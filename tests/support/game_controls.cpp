/*
 * Turns a test's actions into text commands, hands them to Try and reads the JSON answers. Do
 * throws on an answer that is not ok, and most other methods go through it. The waits poll a
 * condition and let the game run for 0.1 seconds between looks. GoHome and StartGame are such
 * waits too, with conditions that tap one step further at each look. Traffic fetched from the
 * driver is collected in two lists, which Messages and HostCalls filter.
 */
#include "support/game_controls.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "runtime/io/json_record.h"
#include "support/patience.h"

namespace tarvexo {
namespace {

constexpr double kLookEvery = 0.1;
constexpr const char* kRetry = "ReconnectUI/com_btnStatus/btn_retry";
// Compared with the end of a path. The first three fit a button of that name on any screen, the
// last one a single popup's button.
constexpr const char* kWaysOut[] = {"/btn_close", "/closeBtn", "/backBtn", "CommonCongratulationUI/btn_get"};

bool Holds(const Json& list, const std::string& item) {
    return std::ranges::count(list.AsArray(), Json(item)) > 0;
}

void Append(std::vector<Json>& list, const Json& more) {
    list.insert(list.end(), more.AsArray().begin(), more.AsArray().end());
}

}  // namespace

Json GameControls::Do(const std::string& command) {
    Json answer = Try(command);
    if (answer["ok"] != true) GiveUp(fmt::format("\"{}\" failed: {}", command, answer["error"].Text()));
    return answer;
}

void GameControls::GiveUp(const std::string& why) {
    // Asks through Try, because a failing "state" sent through Do would lead back here without
    // end.
    throw std::runtime_error(why + "\nstate: " + Try("state").Dump());
}

void GameControls::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void GameControls::Tap(const std::string& path) {
    WaitUntil([&] { return CanTap(path); }, path + " to be tappable");
    Do("tap " + path);
}

// Sent at once: unlike a tap by path, this does not wait for anything to become reachable.
void GameControls::Tap(double x, double y) {
    Do(fmt::format("tap {} {}", x, y));
}
void GameControls::Drag(double fromX, double fromY, double toX, double toY) {
    Do(fmt::format("drag {} {} {} {}", fromX, fromY, toX, toY));
}

void GameControls::Type(const std::string& path, const std::string& text) {
    Tap(path);
    Do("type " + text);
}

void GameControls::Open(const std::string& screen) {
    Do("open " + screen);
}
void GameControls::Skip(double seconds) {
    Do(fmt::format("skip {}", seconds));
}
void GameControls::Videos(const std::string& outcome) {
    Do("video " + outcome);
}
void GameControls::Network(bool on) {
    Do(on ? "network on" : "network off");
}
void GameControls::Focus(bool on) {
    Do(on ? "focus on" : "focus off");
}

Json GameControls::State() {
    return Do("state");
}
std::vector<std::string> GameControls::Screens() {
    return FromJson<std::vector<std::string>>(State()["screens"]);
}
bool GameControls::IsOpen(const std::string& screen) {
    return Holds(State()["screens"], screen);
}
bool GameControls::CanTap(const std::string& path) {
    return Holds(State()["tappable"], path);
}
std::string GameControls::Text(const std::string& path) {
    return FromJson<std::string>(State()["texts"][path]);
}

bool GameControls::Shows(const std::string& text) {
    // Fetched once, so that all texts compared come from the same moment.
    const Json state = State();
    return std::ranges::any_of(state["texts"].AsObject(), [&](const auto& entry) {
        return entry.second.AsString().find(text) != std::string::npos;
    });
}

void GameControls::WaitUntil(const std::function<bool()>& condition, const std::string& what,
                             std::optional<double> limit) {
    const auto start = std::chrono::steady_clock::now();
    // With a limit, the machine's clock plays no part. Even a limit of 0 allows two looks, at 0
    // and at 0.1 seconds, because `waited` must exceed it.
    const auto isOver = [&](double waited) {
        if (limit) return waited > *limit;
        return waited > kPatience && std::chrono::steady_clock::now() - start > kHangPatience;
    };
    // The condition is tested before the time, so one that already holds costs no game time, and
    // one that comes true at the last look still passes.
    for (double waited = 0; !condition(); waited += kLookEvery) {
        if (isOver(waited)) GiveUp(fmt::format("waited {} s for {}", waited, what));
        Wait(kLookEvery);
    }
}

void GameControls::WaitUntilRetrying(const std::function<bool()>& condition, const std::string& what,
                                     std::optional<double> limit) {
    WaitUntil(
        [&] {
            // Sent through Try, because a tap refused while the button is not there yet would make
            // Do throw and end the wait.
            if (IsOpen("ReconnectUI")) Try(std::string("tap ") + kRetry);  // Retry comes a while after each change
            return condition();
        },
        what, limit);
}

void GameControls::WaitFor(const std::string& screen, std::optional<double> limit) {
    WaitUntil([&] { return IsOpen(screen); }, screen + " to open", limit);
}
void GameControls::WaitForClosed(const std::string& screen, std::optional<double> limit) {
    WaitUntil([&] { return !IsOpen(screen); }, screen + " to close", limit);
}
void GameControls::WaitForText(const std::string& text, std::optional<double> limit) {
    WaitUntil([&] { return Shows(text); }, "the text \"" + text + "\"", limit);
}

void GameControls::WaitForStart() {
    // A screen that has not opened yet counts as closed, so the game runs a little first to let
    // LoadingUI appear.
    Wait(kLookEvery);
    WaitForClosed("LoadingUI");
}

// Taps at most one way out, the first in the order of the state's list. After true, `state` is out
// of date and the caller must fetch it again before deciding anything else.
bool GameControls::DismissPopup(const Json& state) {
    for (const Json& target : state["tappable"].AsArray()) {
        const std::string& path = target.AsString();
        if (std::ranges::any_of(kWaysOut, [&](const char* wayOut) { return path.ends_with(wayOut); })) {
            Do("tap " + path);
            return true;
        }
    }
    return false;
}

void GameControls::GoHome() {
    const auto isHome = [this] {
        const Json state = State();
        const Json& tappable = state["tappable"];
        // While the quit button can be tapped, popups are left alone. If the pause screen were
        // itself closed as a popup, the game would resume and be paused again at the next look,
        // without end.
        if (!Holds(tappable, "PauseUI/btn_quit") && DismissPopup(state)) return false;
        // One tap for each look, since a tap changes what can be tapped. A running game is paused
        // at one look and quit at a later one.
        for (const char* wayOut : {"PauseUI/btn_quit", "GameOverUI/btn_home", "BattleUI/btn_pause"}) {
            if (!Holds(tappable, wayOut)) continue;
            Do(std::string("tap ") + wayOut);
            return false;
        }
        return Holds(tappable, "MainUI/btn_play");
    };
    WaitUntil(isHome, "the home screen");
}

void GameControls::StartGame() {
    const auto isReady = [this] {
        const Json state = State();
        if (DismissPopup(state)) return false;
        // `state` is from before this tap, so a new game is normally seen as ready only at a later
        // look. A game already running is just waited for.
        if (Holds(state["tappable"], "MainUI/btn_play")) Do("tap MainUI/btn_play");
        return !state["game"].IsNull() && state["game"]["ready"] == true;
    };
    WaitUntil(isReady, "a game to begin");
}

std::vector<Json> GameControls::Messages(const std::string& type) {
    // The whole answer is stored before filtering, so messages of other types fetched now are
    // still found by a later call.
    Append(messages_, Do("wire")["messages"]);
    std::vector<Json> found = messages_;
    std::erase_if(found, [&](const Json& message) { return message["type"] != type; });
    return found;
}

std::vector<Json> GameControls::HostCalls(const std::string& name) {
    Append(hostCalls_, Do("host")["calls"]);
    std::vector<Json> found;
    for (const Json& call : hostCalls_) {
        if (call["name"] == name) found.push_back(call["args"]);
    }
    return found;
}

void GameControls::ForgetTraffic() {
    // Traffic the driver has gathered so far is fetched and dropped along with the lists, so that
    // it does not turn up in the next Messages or HostCalls.
    Do("wire");
    Do("host");
    messages_.clear();
    hostCalls_.clear();
}

void GameControls::AllowError(const std::string& text) {
    allowedErrors_.push_back(text);
}

// An error passes if it contains any allowed text. An allowed text that never comes is no failure,
// unlike with EngineFixture's ExpectError.
void GameControls::FailOnUnprovokedErrors(const Json& errors) const {
    for (const Json& error : errors.AsArray()) {
        const auto provoked = [&](const std::string& text) { return error.AsString().find(text) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(allowedErrors_, provoked)) << "the game logged: " << error.AsString();
    }
}

}  // namespace tarvexo
