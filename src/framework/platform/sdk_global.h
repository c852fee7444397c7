// Starts the platform layer: the platform object, the analytics bridge and the host channel.
#pragma once

namespace tarvexo {

struct SDKGlobal {
    // When the code is loaded, before the application object exists.
    static void InitPlatform();
    // At every application start, before any manager is registered.
    static void Init();
};

}  // namespace tarvexo
