// The whole game without a window and on a virtual clock, worked by text commands. Input goes through the same routing
// and hit testing as a player's, and the server answers before each frame, so a seed and a script give one run.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/game_program.h"
#include "runtime/engine/log.h"
#include "runtime/engine/math.h"
#include "runtime/io/json.h"

namespace tarvexo {

class Renderer;

class Driver {
public:
    explicit Driver(GameOptions options);
    ~Driver();

    // {"ok":true,...} or {"ok":false,"error":"..."}.
    Json Execute(std::string_view line);
    // One line for each command.
    static std::string Help();

    GameProgram& Program() { return *program_; }
    // The error and exception lines so far.
    Json Errors();
    bool HasQuit() const;

private:
    // What follows a command's name.
    class Arguments;
    struct Command;
    static const std::vector<Command>& Commands();

    Json Wait(const Arguments& arguments);
    Json Tap(const Arguments& arguments);
    Json Drag(const Arguments& arguments);
    Json Type(const Arguments& arguments);
    Json PressKey(const Arguments& arguments);
    Json SetFocus(const Arguments& arguments);
    Json SetNetwork(const Arguments& arguments);
    Json SetVideo(const Arguments& arguments);
    Json Skip(const Arguments& arguments);
    Json State(const Arguments& arguments);
    Json Wire(const Arguments& arguments);
    Json HostCalls(const Arguments& arguments);
    Json Screens(const Arguments& arguments);
    Json Open(const Arguments& arguments);
    Json Shot(const Arguments& arguments);
    // Runs frames until the start has reached the home screen or the board, as a player would wait for it.
    void WaitForStart();

    std::mutex errorsMutex_;
    Json::Array errors_;
    Json::Array wire_;
    Log::Subscription logSubscription_;
    std::unique_ptr<GameProgram> program_;
    std::unique_ptr<Renderer> renderer_;
    bool hasStarted_ = false;
};

}  // namespace tarvexo
