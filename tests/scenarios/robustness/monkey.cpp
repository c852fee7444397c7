/*
 * Drives the game with weighted random input and throws when the game logs an error or the server
 * refuses a request without an accepted excuse. Act picks an action from the last state snapshot,
 * performs it through the player and takes a new snapshot for the next draw. Messages are judged
 * only in ExpectWayToBoard and before a Restart, so a refusal surfaces there, not at the action
 * that caused it. The network and focus flags mirror what the player was last told and steer the
 * weights.
 */
#include "scenarios/robustness/monkey.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/io/text.h"
#include "scenarios/robustness/way_to_board.h"

namespace tarvexo {
namespace {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr int kHour = 3600;

constexpr const char* kEmail = "player@example.com";
constexpr const char* kOddTexts[] = {"x", "0", "a@b", "ABC123", "{0} %s [b]<i>", "'\";--\\", "é漢字🙂"};
// Repeats act as weights: three draws in six complete the video.
constexpr const char* kVideoOutcomes[] = {"complete", "complete", "complete", "skip", "fail", "unloaded"};
constexpr double kBriefWaits[] = {0.02, 0.05, 0.1, 0.2, 0.4, 0.8};
constexpr double kLongWaits[] = {2, 3.5, 6, 12};
constexpr int kAbsences[] = {
    30, 700, 5 * kHour, kSecondsPerDay, kSecondsPerDay, 3 * kSecondsPerDay, 40 * kSecondsPerDay};

constexpr const char* kSignInDetails = "C2S_set_personal";
struct Redeem {
    const char* request;
    const char* answer;
    const char* balanceRefusal;
};
constexpr Redeem kRedeems[] = {{"C2S_redeem", "S2C_redeem", "Not enough diamonds"},
                               {"C2S_redeem_cash", "S2C_redeem_cash", "Not enough money"}};

// Judges the last part of the path alone. Without a slash, npos + 1 wraps to 0 and the whole path
// is taken.
bool IsField(const std::string& path) {
    const std::string name = ToLower(path.substr(path.rfind('/') + 1));
    return name.find("input") != std::string::npos || name.find("intput") != std::string::npos;
}

}  // namespace

void Monkey::Act() {
    if (state_.IsNull()) Look();
    const bool canMove = state_["game"]["ready"] == true;
    const bool hasFields =
        std::ranges::any_of(state_["tappable"].AsArray(), [](const Json& path) { return IsField(path.AsString()); });
    // Weights are relative. On a playable board without fields, focused and online, they add up to
    // 1534, so a block moves in about 46 of 100 actions. A weight of 0 rules an action out.
    const std::pair<int, void (Monkey::*)()> choices[] = {
        {canMove ? 150 : 300, &Monkey::TapTarget},
        {60, &Monkey::TapAnywhere},
        {40, &Monkey::DragAnywhere},
        {canMove ? 700 : 0, &Monkey::MoveBlock},
        {canMove ? 20 : 0, &Monkey::QuitGame},
        {hasFields ? 300 : 5, &Monkey::FillInFields},
        {500, &Monkey::WaitBriefly},
        {12, &Monkey::WaitLong},
        {15, &Monkey::PressBack},
        {isFocused_ ? 8 : 200, &Monkey::ToggleFocus},
        {isOnline_ ? 4 : 80, &Monkey::ToggleNetwork},
        {10, &Monkey::ChangeVideos},
        {8, &Monkey::SkipTime},
        {2, &Monkey::Restart},
    };
    int total = 0;
    for (const auto& [weight, action] : choices) total += weight;
    int drawn = Below(total);
    for (const auto& [weight, action] : choices) {
        // The first action to bring the draw below zero runs. With canMove, a draw of 160 leaves
        // 10 after TapTarget's 150 and -50 after TapAnywhere's 60, so TapAnywhere runs.
        if ((drawn -= weight) >= 0) continue;
        (this->*action)();
        break;
    }
    Look();
}

void Monkey::ExpectWayToBoard() {
    if (!isOnline_) ToggleNetwork();
    if (!isFocused_) ToggleFocus();
    ExpectNoRefusal();
    FindWayToBoard(player_);
    Look();
    skill_ = OneIn(3) ? BoardBot::Skill::Bad : BoardBot::Skill::Good;
}

void Monkey::Look() {
    state_ = player_.State();
    if (state_["errors"].Size() > 0) throw std::runtime_error("the game logged: " + state_["errors"].Dump());
}

// Only the server can judge a typed invitation code, and the balance for a redeem that a platform sign-in sent: that
// road hands the request on without the form's checks, and the result page shows the server's refusal. Whatever else
// it refuses, the game should not have asked for.
void Monkey::ExpectNoRefusal() {
    const Json wire = player_.Do("wire");
    for (const Json& message : wire["messages"].AsArray()) {
        const std::string type = message["type"].AsString();
        const auto redeem = std::ranges::find(kRedeems, type, &Redeem::request);
        // Must come before the flag is set again below: a redeem is itself a C2S_ message and
        // would clear it.
        if (redeem != std::end(kRedeems)) {
            // The sign-in sends the player's details, then the redeem, in the same step.
            redeemSignedIn_[redeem->answer] = hasSignedIn_;
        }
        if (type.starts_with("C2S_")) hasSignedIn_ = type == kSignInDetails;
        const auto answered = std::ranges::find(kRedeems, type, &Redeem::answer);
        // The exchange spends the mark, so one sign-in excuses one answer at most, whether or not
        // that answer is a refusal.
        const bool answersSignIn = answered != std::end(kRedeems) && std::exchange(redeemSignedIn_[type], false);
        const bool isRefusal = !message["err"].IsNull() && message["err"] != "";
        if (!isRefusal || type == "S2C_invited") continue;
        if (answersSignIn && message["err"] == answered->balanceRefusal) continue;
        throw std::runtime_error("refused: " + message.Dump());
    }
}

// Of two targets it takes the less worn, so that it gets deep into the menus; now and then it taps twice.
void Monkey::TapTarget() {
    Json::Array paths = state_["tappable"].AsArray();
    std::erase_if(paths, [&](const Json& path) { return path.AsString().starts_with("[GamePlay]") && !OneIn(8); });
    if (paths.empty()) return TapAnywhere();
    const std::string first = OneOf(paths).AsString();
    const std::string second = OneOf(paths).AsString();
    // A path not tapped yet counts 0, and a tie goes to the first draw. Restart keeps the counts.
    const std::string& path = taps_[first] <= taps_[second] ? first : second;
    ++taps_[path];
    player_.Do("tap " + path);
    if (OneIn(6)) player_.Try("tap " + path);
}

void Monkey::TapAnywhere() {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open, and the
    // same seed must give the same point.
    const int x = Below(kScreenWidth);
    player_.Tap(x, Below(kScreenHeight));
}

void Monkey::DragAnywhere() {
    // A braced list is evaluated left to right, which keeps the four draws in a fixed order.
    const int points[] = {Below(kScreenWidth), Below(kScreenHeight), Below(kScreenWidth), Below(kScreenHeight)};
    player_.Drag(points[0], points[1], points[2], points[3]);
}

void Monkey::MoveBlock() {
    bot_.TryMove(skill_);
}

// Chance alone would seldom see the home screen.
void Monkey::QuitGame() {
    constexpr double kTimeToOpen = 0.5;
    player_.Try("tap BattleUI/btn_pause");
    player_.Wait(kTimeToOpen);
    player_.Try("tap PauseUI/btn_quit");
}

void Monkey::FillInFields() {
    const std::string text = OneIn(4) ? OneOf(kOddTexts) : kEmail;
    for (const Json& path : state_["tappable"].AsArray()) {
        // A field that holds an address is mostly left alone, or no form would ever be valid.
        if (!IsField(path.AsString()) || state_["texts"][path.AsString()] == kEmail) continue;
        player_.Try("tap " + path.AsString());
        player_.Do("type " + text);
    }
    // Also types without tapping a field first, even when the screen has none.
    if (OneIn(10)) player_.Do("type " + text);
}

void Monkey::WaitBriefly() {
    player_.Wait(OneOf(kBriefWaits));
}

void Monkey::WaitLong() {
    player_.Wait(OneOf(kLongWaits));
}

void Monkey::PressBack() {
    player_.Do("key back");
}

void Monkey::ToggleFocus() {
    player_.Focus(isFocused_ = !isFocused_);
}

void Monkey::ToggleNetwork() {
    player_.Network(isOnline_ = !isOnline_);
}

void Monkey::ChangeVideos() {
    player_.Videos(OneOf(kVideoOutcomes));
}

void Monkey::SkipTime() {
    player_.Skip(OneOf(kAbsences));
}

void Monkey::Restart() {
    // The old run's messages are judged while its sign-in marks still exist; they are cleared
    // below so that they excuse nothing in the new run.
    ExpectNoRefusal();
    if (OneIn(3)) player_.Kill();
    player_.BeginRun(OneOf(kAbsences));
    isOnline_ = isFocused_ = true;
    hasSignedIn_ = false;
    redeemSignedIn_.clear();
}

}  // namespace tarvexo
