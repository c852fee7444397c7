// The id of a message on a numeric dispatcher. A group of ids is a namespace of such constants.
#pragma once

#include <cstdint>

namespace tarvexo {

using MsgId = std::uint32_t;

}  // namespace tarvexo
