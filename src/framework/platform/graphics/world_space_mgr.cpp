/*
 * Makes a root object that outlives scene changes and parents objects to it; Init must run before
 * In, which needs that root.
 */
#include "framework/platform/graphics/world_space_mgr.h"

namespace tarvexo {

void WorldSpaceMgr::Init() {
    rootGo_ = AppObjConst::WorldSpaceGo = SceneObject::Make(AppObjConst::WorldSpaceGoName);
    rootGo_->KeepAcrossScenes();
}

void WorldSpaceMgr::In(SceneObject& object) {
    object.SetParent(&*rootGo_, false);
}

void WorldSpaceMgr::SetWorldMaskActive(bool active) {
    if (worldMask) worldMask->SetActive(active);
}

void WorldSpaceMgr::OnDestroyed() {
    // The root is kept across scenes, so a scene change does not remove it.
    if (rootGo_) rootGo_->Destroy();
}

}  // namespace tarvexo
