/*
 * Plays the game without a window, from lines of text, and answers each line in JSON. Execute
 * takes the first word, finds its row in the command table and calls the method that the row
 * points to; what the method returns is merged into the answer, and an exception becomes a
 * refusal. Input is injected first and then takes effect as the engine is stepped. Between
 * commands, listeners gather logged failures, which stay, and messages on the wire, which are
 * handed over once.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/game_state.h"
#include "driver/samples.h"
#include "framework/ui/ui_mgr.h"
#include "host/host_json.h"
#include "runtime/engine/calendar.h"
#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/overlay.h"
#include "runtime/io/network.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr int kDragFrames = 8;
constexpr double kLongestWait = 1e6;
constexpr double kLongestSkip = 1e9;
constexpr double kFarthestPoint = 1e5;

// The command was written wrongly; the answer shows its usage.
struct UsageError {};

// Steps a frame for each phase, so a press and its release reach the game in separate frames.
void MovePointer(PointerPhase phase, Vec2 position) {
    Input::Inject(PointerInput{.phase = phase, .position = position});
    Engine::Instance().Step();
}

// Several targets may share a path. The search runs from the last to the first and takes the first
// that a tap would reach. It remembers whether the path was seen at all, so that the error can
// tell a target that is covered from a name that is wrong.
Vec2 PointOf(std::string_view path) {
    const Inspection inspection = Overlay::InspectAll();
    bool exists = false;
    for (auto target = inspection.targets.rbegin(); target != inspection.targets.rend(); ++target) {
        if (target->path != path) continue;
        if (target->reachable) return target->point;
        exists = true;
    }
    throw std::runtime_error(fmt::format("{} {}", exists ? "a tap would not reach" : "nothing to tap is called", path));
}

// Where to release: a target that was pressed while its screen scales in has moved on by then.
Vec2 Follow(std::string_view path, Vec2 pressed) {
    const Inspection inspection = Overlay::InspectAll();
    for (auto target = inspection.targets.rbegin(); target != inspection.targets.rend(); ++target) {
        if (target->path == path && target->reachable) return target->point;
    }
    // The press may have closed the screen or hidden the target; the release then falls where the
    // press did.
    return pressed;
}

}  // namespace

// What follows a command's name, kept both as written and as words, so that a text with spaces can
// be taken whole. Its checks throw UsageError, which Execute answers with the command's usage. The
// text is a view of the line being executed, so this object must not outlive that line.
class Driver::Arguments {
public:
    explicit Arguments(std::string_view text) : text_(text), words_(SplitWords(text)) {}

    size_t Count() const { return words_.size(); }
    void Expect(size_t count) const {
        if (Count() != count) throw UsageError();
    }
    // All of them as one text.
    std::string Text() const {
        if (words_.empty()) throw UsageError();
        return std::string(text_);
    }
    double Number(size_t index, double low, double high) const {
        // A missing word and a word that is not a number both end up as nullopt, and so as a usage
        // error.
        const auto value = index < Count() ? ParseDouble(words_[index]) : std::nullopt;
        if (!value || *value < low || *value > high) throw UsageError();
        return *value;
    }
    bool StartsWithNumber() const { return !words_.empty() && ParseDouble(words_[0]); }
    Vec2 Point(size_t index) const {
        // Reads the words at index and index + 1, which is why a drag asks for points 0 and 2.
        return {Number(index, -kFarthestPoint, kFarthestPoint), Number(index + 1, -kFarthestPoint, kFarthestPoint)};
    }
    bool OnOrOff() const {
        if (Text() != "on" && Text() != "off") throw UsageError();
        return Text() == "on";
    }

private:
    std::string_view text_;
    std::vector<std::string> words_;
};

// A row of the command table. The method is a member pointer, so one table serves whichever driver
// runs it. An empty usage means that the command takes no arguments, which Execute enforces.
struct Driver::Command {
    std::string_view name;
    std::string_view usage;
    std::string_view effect;
    Json (Driver::*run)(const Arguments&);
};

// Built on the first call. Help lists the commands in this order.
const std::vector<Driver::Command>& Driver::Commands() {
    static const std::vector<Command> commands = {
        {"wait", "SECONDS", "runs that many seconds of frames", &Driver::Wait},
        {"tap", "PATH | X Y", "a path reads MainUI/btn_play; design pixels from the top left", &Driver::Tap},
        {"drag", "X1 Y1 X2 Y2", "presses, moves and releases", &Driver::Drag},
        {"type", "TEXT", "into the field that was tapped", &Driver::Type},
        {"key", "back", "presses the back key", &Driver::PressKey},
        {"focus", "on|off", "the window gains or loses focus", &Driver::SetFocus},
        {"network", "on|off", "the network comes or goes", &Driver::SetNetwork},
        {"video", "complete|skip|fail|unloaded", "how later videos end", &Driver::SetVideo},
        {"skip", "SECONDS", "moves the calendar forward", &Driver::Skip},
        {"state", "", "screens, texts, tappable, errors, game, now", &Driver::State},
        {"wire", "", "messages exchanged with the server since last asked", &Driver::Wire},
        {"host", "", "calls to the host since last asked", &Driver::HostCalls},
        {"screens", "", "names of every screen and page", &Driver::Screens},
        {"open", "NAME", "opens one with sample data", &Driver::Open},
        {"shot", "FILE", "writes a 720x1280 PNG", &Driver::Shot},
    };
    return commands;
}

std::string Driver::Help() {
    std::string help;
    // The name and usage are padded to 35 characters, so the effects line up: "tap PATH | X Y" has
    // 14 and gets 21 spaces.
    for (const Command& command : Commands())
        help += fmt::format("  {:<35}{}\n", fmt::format("{} {}", command.name, command.usage), command.effect);
    return help;
}

// The listeners are in place before the program is made, so what it logs or sends while starting
// is caught too.
Driver::Driver(GameOptions options) {
    logSubscription_ = Log::Listen([this](const LogEntry& entry) {
        if (!entry.IsFailure()) return;
        // Errors copies the list under the same lock, so an entry logged on another thread cannot
        // change it midway.
        const std::lock_guard lock(errorsMutex_);
        errors_.emplace_back(entry.message);
    });
    Network::ObserveWire([this](Network::Direction, std::string_view envelope) {
        // An envelope that does not parse as JSON is kept as a plain string.
        wire_.push_back(Json::TryParse(envelope).value_or(envelope));
    });
    // Overrides whatever the caller chose, and has to come before the program is given the
    // options.
    options.headless = true;
    program_ = std::make_unique<GameProgram>(options);
}

Driver::~Driver() {
    // The observer writes to wire_, so it stays until the program is gone and is then removed,
    // before the members that it uses are destroyed.
    renderer_.reset();
    program_.reset();
    Network::ObserveWire(nullptr);
}

// "tap MainUI/btn_play" splits into the name "tap" and the argument "MainUI/btn_play". A line
// without a space is all name, because substr takes the rest when find returns npos.
Json Driver::Execute(std::string_view line) {
    const auto refuse = [](const std::string& why) { return Json::Object{{"ok", false}, {"error", why}}; };
    line = Trim(line);
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) return refuse(fmt::format("unknown command \"{}\"", name));
    try {
        const Arguments arguments(Trim(line.substr(name.size())));
        // Refuses stray words here, so that the handlers without arguments need not look.
        if (command->usage.empty()) arguments.Expect(0);
        Json result = (this->*command->run)(arguments);
        Json::Object answer{{"ok", true}};
        // The handler's keys stand beside "ok" and not under a key of their own: "wire" answers
        // with "ok" and "messages".
        for (auto& [key, value] : result.AsObject()) answer.Append(key, std::move(value));
        return answer;
    } catch (const UsageError&) {
        return refuse(fmt::format("usage: {} {}", command->name, command->usage));
    } catch (const std::exception& error) {
        // A command that fails is an answer like another, and the next line can be executed after
        // it.
        return refuse(error.what());
    }
}

// The list is not emptied, so a failure shows in each later state as well.
Json Driver::Errors() {
    const std::lock_guard lock(errorsMutex_);
    return errors_;
}

bool Driver::HasQuit() const {
    return Engine::Instance().IsQuitRequested();
}

Json Driver::Wait(const Arguments& arguments) {
    arguments.Expect(1);
    Engine::Instance().StepFor(arguments.Number(0, 0, kLongestWait));
    return {};
}

Json Driver::Tap(const Arguments& arguments) {
    // A first word that is a number means coordinates, so "tap 100" is a usage error and not a
    // path.
    if (arguments.StartsWithNumber()) arguments.Expect(2);
    const Vec2 point = arguments.StartsWithNumber() ? arguments.Point(0) : PointOf(arguments.Text());
    MovePointer(PointerPhase::Down, point);
    MovePointer(PointerPhase::Up, arguments.StartsWithNumber() ? point : Follow(arguments.Text(), point));
    // One more frame, in which whatever the tap made starts and the server's answer arrives.
    Engine::Instance().Step();
    return {};
}

Json Driver::Drag(const Arguments& arguments) {
    arguments.Expect(4);
    const Vec2 from = arguments.Point(0);
    const Vec2 to = arguments.Point(2);
    MovePointer(PointerPhase::Down, from);
    // From (0, 0) to (80, 0) the moves go to 10, 20 and so on up to 80, so the pointer is already
    // at the end, one frame earlier, when it is released.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        MovePointer(PointerPhase::Move, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    MovePointer(PointerPhase::Up, to);
    return {};
}

Json Driver::Type(const Arguments& arguments) {
    Input::InjectText(arguments.Text());
    Engine::Instance().Step();
    return {};
}

Json Driver::PressKey(const Arguments& arguments) {
    if (arguments.Text() != "back") throw UsageError();
    // The key goes down and up in separate frames.
    for (const bool down : {true, false}) {
        Input::Inject(KeyInput{.key = Key::Back, .down = down});
        Engine::Instance().Step();
    }
    return {};
}

Json Driver::SetFocus(const Arguments& arguments) {
    Engine::Instance().SetFocused(arguments.OnOrOff());
    Engine::Instance().Step();
    return {};
}

Json Driver::SetNetwork(const Arguments& arguments) {
    program_->SetNetworkAvailable(arguments.OnOrOff());
    Engine::Instance().Step();
    return {};
}

Json Driver::SetVideo(const Arguments& arguments) {
    const auto outcome = host::ParseVideoOutcome(arguments.Text());
    if (!outcome) throw UsageError();
    program_->Host().SetVideoOutcome(*outcome);
    return {};
}

Json Driver::Skip(const Arguments& arguments) {
    arguments.Expect(1);
    // Read before anything else happens, so a badly written command leaves the network and the
    // calendar alone.
    const double seconds = arguments.Number(0, 0, kLongestSkip);
    // What is on its way to the server still arrives at the old time.
    Network::Settle();
    Calendar::Skip(seconds);
    return {};
}

Json Driver::State(const Arguments&) {
    const Inspection inspection = Overlay::InspectAll();
    Json texts = Json::Object();
    for (const Inspection::Text& text : inspection.texts) {
        // Unnamed texts share their container's path.
        Json& shown = texts[text.path];
        // Two texts "5" and "Go" under one path are shown as "5\nGo", in the order of the
        // inspection.
        shown = shown.IsNull() ? text.text : shown.AsString() + "\n" + text.text;
    }
    Json::Array tappable;
    for (const Inspection::Target& target : inspection.targets) {
        // The same test that PointOf makes, so the paths listed here are those that a tap accepts
        // while the screen stays as it is.
        if (target.reachable) tappable.emplace_back(target.path);
    }
    Json::Object state;
    state.Append("screens", OpenScreenNames());
    state.Append("texts", std::move(texts));
    state.Append("tappable", std::move(tappable));
    state.Append("errors", Errors());
    state.Append("game", DescribeGame());
    state.Append("now", Calendar::UnixSeconds());
    return state;
}

Json Driver::Wire(const Arguments&) {
    // Leaves wire_ empty, so a message is reported once.
    return Json::Object{{"messages", std::exchange(wire_, {})}};
}

Json Driver::HostCalls(const Arguments&) {
    Json::Array calls;
    for (const host::HostCall& call : program_->Host().TakeCalls()) {
        calls.emplace_back(Json::Object{{"name", call.name}, {"args", host::ArgsToJson(call.args)}});
    }
    return Json::Object{{"calls", calls}};
}

Json Driver::Screens(const Arguments&) {
    Json::Array names;
    for (const auto& [name, open] : Samples::All()) names.emplace_back(name);
    return Json::Object{{"names", names}};
}

Json Driver::Open(const Arguments& arguments) {
    // Looked up before the wait, so a wrong name is refused at once.
    const auto sample = Samples::All().find(arguments.Text());
    if (sample == Samples::All().end()) throw std::runtime_error("no screen is called " + arguments.Text());
    // The samples need the tables and the login.
    WaitForStart();
    sample->second();
    Engine::Instance().Step();
    return {};
}

// Steps the engine by a tenth of a second at a time until the loading screen is gone and the main
// or battle screen is there. It gives up after 30 seconds of stepped time without an error, and
// the caller goes on. Once the start was seen, hasStarted_ makes later calls return at once.
void Driver::WaitForStart() {
    constexpr double kLookEvery = 0.1;
    constexpr double kLongestStart = 30;
    for (double waited = 0; !hasStarted_ && waited < kLongestStart; waited += kLookEvery) {
        const UIMgr& screens = UIMgr::Instance();
        hasStarted_ = !screens.IsExistUI("LoadingUI") && (screens.IsExistUI("MainUI") || screens.IsExistUI("BattleUI"));
        if (!hasStarted_) Engine::Instance().StepFor(kLookEvery);
    }
}

Json Driver::Shot(const Arguments& arguments) {
    // Made for the first shot and kept for later ones, so a run without shots needs no renderer.
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    Painter painter;
    Engine::Instance().Draw(painter);
    WritePng(renderer_->Capture(painter.Commands()), arguments.Text());
    return {};
}

}  // namespace tarvexo
