// Queues raw input, routes it at the start of the next frame, and answers what happened in the current one.
// The window and the driver feed it through the same operations.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine/input/raw_input.h"

namespace tarvexo {

struct Input {
    static void Inject(const PointerInput& input);
    static void Inject(const KeyInput& input);
    static void InjectWheel(Vec2 designPoint, float notches);
    static void InjectText(std::string utf8);

    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);
    static bool KeyIsDown(Key key);

    // These see every pointer, whoever took it.
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool PointerIsDown();
    // The last known position, in screen space (y up).
    static Vec2 PointerPosition();

    struct Touch {
        int id = 0;
        Vec2 position{};   // screen space
        double since = 0;  // when it went down, in unscaled seconds
    };
    // The pointers that are down, oldest first.
    static std::vector<Touch> Touches();

    // For the frame loop.
    static void Route();
    static void CancelPointers();
    static void Reset();
};

}  // namespace tarvexo
