// Holds the analytics bridge in use.
#pragma once

#include <string>

#include "framework/platform/analytics/base_core_sdk.h"

namespace tarvexo {

struct CoreSDK {
    static void InitPlatform() {}
    // Makes "[CoreSDK]" and a fresh bridge.
    static void Init();
    static void Dispose();

    // Throws before Init.
    static BaseCoreSDK& Current();
    static const std::string& GetChannelDefine() { return Current().GetChannelDefine(); }
    static CoreSDKCallBackApi* GetCBApi() { return Current().GetCBApi(); }

    static inline Handle<SceneObject> CoreSDKRoot;
};

}  // namespace tarvexo
