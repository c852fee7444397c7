/*
 * Owns the single bridge behind the static CoreSDK calls, and rebuilds it together with its scene
 * object on each Init.
 */
#include "framework/platform/analytics/core_sdk.h"

#include <memory>
#include <stdexcept>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/platform/analytics/android_core_sdk.h"

namespace tarvexo {
namespace {

std::unique_ptr<BaseCoreSDK> current;

}  // namespace

void CoreSDK::Init() {
    Dispose();
    LogUtil::Log("[CoreSDK]Init");
    if (CoreSDKRoot) CoreSDKRoot->Destroy();
    CoreSDKRoot = SceneObject::Make("[CoreSDK]", AppObjConst::NorvelFrameGo.Get());
    current = std::make_unique<AndroidCoreSDK>();
    current->Init(*CoreSDKRoot);
}

void CoreSDK::Dispose() {
    // Invalidates references obtained from Current. CoreSDKRoot stays until the next Init destroys
    // it.
    current.reset();
}

BaseCoreSDK& CoreSDK::Current() {
    // Also throws after Dispose, until Init runs again.
    if (!current) throw std::logic_error("CoreSDK::Init has not run");
    return *current;
}

}  // namespace tarvexo
