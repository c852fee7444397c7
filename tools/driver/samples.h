// How the driver's `open` shows each screen and page with sample data, reachable in play or not. Each file in samples/
// declares those of one feature:
//
//     const Samples kSamples{
//         {"PauseUI", UICtrlMsg_Logic::PauseUI_Open},             // a screen's open message, with a payload or none
//         {"BigPPUI", [] { ...arrange, then open... }},
//     };
//
// The name is the one under which `state` then lists the screen; "Name:variant" gives a second look at the same one.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "framework/core/event/msg_id.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

struct Sample {
    Sample(std::string name, std::function<void()> open);
    Sample(std::string name, MsgId openMessage, Payload payload = {});

    std::string name;
    std::function<void()> open;
};

struct Samples {
    Samples(std::initializer_list<Sample> samples);

    static const std::map<std::string, std::function<void()>>& All();
};

// Sends `message` to the screens' controllers, as a sample given by its open message is shown.
void Send(MsgId message, const Payload& payload = {});

}  // namespace tarvexo
