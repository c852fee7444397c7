#include "framework/core/util/device_const.h"

namespace tarvexo {

std::string PlatformUtil::PlatformName(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::MacPlayer:
            return "osx";
        case DevicePlatform::WindowsPlayer:
        case DevicePlatform::WindowsEditor:
            return "windows";
        case DevicePlatform::Ios:
            return "ios";
        case DevicePlatform::Android:
            return "android";
        case DevicePlatform::WebGl:
            return "webgl";
        default:
            return {};
    }
}

}  // namespace tarvexo
