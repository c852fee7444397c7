/*
 * Rebuilds the platform object at each Init, dropping the old component handle and root before
 * making new ones, so repeated starts don't pile up roots.
 */
#include "framework/platform/platform_os.h"

#include "framework/core/app/app_obj_const.h"

namespace tarvexo {

void PlatformOS::Init() {
    Dispose();
    if (PlatformOSRoot) PlatformOSRoot->Destroy();
    PlatformOSRoot = AppObjConst::PlatformOSGo = SceneObject::Make(AppObjConst::PlatformOS);
    PlatformOSRoot->KeepAcrossScenes();
    CurrType = PlatformOSType::Android;
    Current = PlatformOSRoot->AddComponent<AndroidPlatformOS>();
}

}  // namespace tarvexo
