/*
 * Passes both start-up stages on in a fixed order; the platform object is made only in Init, ahead
 * of analytics and channel.
 */
#include "framework/platform/sdk_global.h"

#include "framework/platform/analytics/core_sdk.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/platform_os.h"

namespace tarvexo {

void SDKGlobal::InitPlatform() {
    CoreSDK::InitPlatform();
    Channel::InitPlatform();
}

void SDKGlobal::Init() {
    PlatformOS::Init();
    CoreSDK::Init();
    Channel::Init();
}

}  // namespace tarvexo
