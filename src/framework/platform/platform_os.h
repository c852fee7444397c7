// The object that stands for the operating system. The game is written for a phone, so it always says Android.
#pragma once

#include <cstdint>

#include "runtime/engine/scene/component.h"

namespace tarvexo {

enum class PlatformOSType : int32_t { None = 0, Window = 1, Android = 2, iOS = 3 };

class BasePlatformOS : public Component {};
class AndroidPlatformOS final : public BasePlatformOS {};
class iOSPlatformOS final : public BasePlatformOS {};
class WindowPlatformOS final : public BasePlatformOS {};

struct PlatformOS {
    static void InitPlatform() {}
    // Makes "[PlatformOS]" in place of an earlier one.
    static void Init();
    static void Dispose() { Current.Reset(); }
    static int GetPlatformOSId() { return static_cast<int>(CurrType); }

    static inline PlatformOSType CurrType = PlatformOSType::None;
    static inline Handle<BasePlatformOS> Current;
    static inline Handle<SceneObject> PlatformOSRoot;
};

}  // namespace tarvexo
