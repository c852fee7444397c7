// Reading a block that the server may not have sent.
#pragma once

#include <optional>

namespace tarvexo {

// The block, or one with every member at its default.
template <class Block>
const Block& OrEmpty(const std::optional<Block>& block) {
    static const Block empty{};
    return block ? *block : empty;
}

}  // namespace tarvexo
