// The reward layer's own messages. It runs at start-up, after the main list.
#pragma once

namespace tarvexo {

struct ZQNetRegister {
    static void RegisterProtoType();
};

}  // namespace tarvexo
