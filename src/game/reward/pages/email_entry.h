// An e-mail address that the player types twice.
#pragma once

#include <optional>
#include <string>

#include "runtime/engine/canvas/canvas_input.h"

namespace tarvexo {

// The trimmed address; none, with a toast that says why, when it is empty, is no address or differs between the two.
std::optional<std::string> CheckedEmail(const CanvasInput& first, const CanvasInput& again);

}  // namespace tarvexo
