// What the framework asks about the device and the platform.
#pragma once

#include <string>

#include "runtime/engine/device.h"

namespace tarvexo {

struct DeviceConst {
    static std::string DeviceIdentifier() { return Device::UniqueId(); }
    static const std::string& DeviceModel() { return Device::Facts().model; }
    static bool IsSupportsInstancing() { return Device::Facts().supportsInstancing; }
    static const std::string& GraphicsDeviceName() { return Device::Facts().graphicsName; }
    static int GraphicsDeviceType() { return Device::Facts().graphicsType; }
    static std::string GraphicsDeviceTypeName() { return GraphicsDeviceType() == 0 ? "Software" : "Accelerated"; }

    static bool IsCanNetAvailable() { return Device::NetworkReachability() != Reachability::None; }
    static bool IsCarrierDataNetwork() { return Device::NetworkReachability() == Reachability::CarrierData; }
    static bool IsLocalAreaNetwork() { return Device::NetworkReachability() == Reachability::LocalNetwork; }
};

struct PlatformUtil {
    // The name of the platform's asset folder; empty for a platform that has none.
    static std::string PlatformName(DevicePlatform platform = Device::kPlatform);

    static constexpr bool IsEditor = Device::kIsEditor;
    static constexpr bool IsMobilePlatform = Device::kIsMobile;
    static constexpr bool IsStandalone = !Device::kIsMobile;
    static constexpr bool IsAndroid = Device::kPlatform == DevicePlatform::Android;
    static constexpr bool IsiOS = Device::kPlatform == DevicePlatform::Ios;
};

struct AppUtil {
    static int GetProcessorCount() { return Device::Facts().processorCount; }
    static int GetMaxLoadCount() { return GetProcessorCount() + 1; }
    // How many loads the preload starts in one frame.
    static constexpr int GetPreMaxLoadCount() { return 5; }
    static void Vibrate() { Device::Vibrate(); }
};

struct VibrationHelper {
    static void Vibrate() { Device::Vibrate(); }
    // Never falls back to a plain vibration. No device of ours has haptics, so only a listener makes anything of it.
    static void Haptic(int hapticType) { onHaptic(hapticType); }

    static inline Event<int> onHaptic;
};

}  // namespace tarvexo
