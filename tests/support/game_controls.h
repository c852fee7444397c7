// The driver's commands as a test speaks them. A refused command or a wait that runs out throws, which ends the test
// with what was on screen. All times are the game's virtual seconds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo {

// 2026-03-04 12:00 UTC, a Wednesday.
inline constexpr int64_t kTestStartTime = 1772625600;
inline constexpr int kSecondsPerDay = 24 * 60 * 60;

class GameControls {
public:
    static constexpr double kPatience = 15;

    virtual ~GameControls() = default;

    Json Do(const std::string& command);
    // The answer, whether it is ok or not.
    virtual Json Try(const std::string& command) = 0;

    void Wait(double seconds);
    // Waits until a tap would reach the target, then taps it.
    void Tap(const std::string& path);
    void Tap(double x, double y);
    void Drag(double fromX, double fromY, double toX, double toY);
    // Taps the field, then types.
    void Type(const std::string& path, const std::string& text);
    void Open(const std::string& screen);
    void Skip(double seconds);
    // "complete", "skip", "fail" or "unloaded".
    void Videos(const std::string& outcome);
    void Network(bool on);
    void Focus(bool on);

    Json State();
    std::vector<std::string> Screens();
    bool IsOpen(const std::string& screen);
    bool CanTap(const std::string& path);
    // Empty when nothing visible has that path.
    std::string Text(const std::string& path);
    // Whether any visible text contains this.
    bool Shows(const std::string& text);

    // A limit is a bound on the game's behaviour, in its seconds. Without one, a wait is a guard against a hang: it
    // gives up only after kPatience of the game's seconds and kHangPatience of the machine's have passed, so that a
    // loaded or stalled machine, whose server or loading threads fall behind the game's clock, cannot fail it.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what,
                   std::optional<double> limit = std::nullopt);
    // Waits as WaitUntil does, tapping Retry whenever the reconnect dialog offers it, as a player would while the
    // server is away.
    void WaitUntilRetrying(const std::function<bool()>& condition, const std::string& what,
                           std::optional<double> limit = std::nullopt);
    void WaitFor(const std::string& screen, std::optional<double> limit = std::nullopt);
    void WaitForClosed(const std::string& screen, std::optional<double> limit = std::nullopt);
    void WaitForText(const std::string& text, std::optional<double> limit = std::nullopt);
    // Until the loading screen has gone.
    void WaitForStart();

    // Taps the way out of a popup, if `state` shows one.
    bool DismissPopup(const Json& state);
    // Brings a started game to the bare home screen as a player would: closes popups, quits a running game.
    void GoHome();
    // Returns when a drag would be accepted, in the running game or else in a new one.
    void StartGame();

    // The whole envelopes of that name, sent or received, since the start or since ForgetTraffic.
    std::vector<Json> Messages(const std::string& type);
    // The arguments of each such call to the host, likewise.
    std::vector<Json> HostCalls(const std::string& name);
    void ForgetTraffic();

    // The test provokes errors that contain this text. Any other fails it.
    void AllowError(const std::string& text);

protected:
    void FailOnUnprovokedErrors(const Json& errors) const;

private:
    [[noreturn]] void GiveUp(const std::string& why);

    std::vector<Json> messages_;
    std::vector<Json> hostCalls_;
    std::vector<std::string> allowedErrors_;
};

}  // namespace tarvexo
