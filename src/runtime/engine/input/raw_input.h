// Input as it arrives from the window or the driver, before it is routed.
#pragma once

#include "runtime/engine/math.h"

namespace tarvexo {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{};  // design space
    int id = 0;       // the mouse and the first finger are 0
};

// clang-format off
enum class Key {
    None, Back, Home, End, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

struct KeyInput {
    Key key = Key::None;
    bool down = true;
    bool repeat = false;
    bool control = false;
    bool shift = false;
};

}  // namespace tarvexo
