/*
 * Places singleton objects under named roots, making a root on first use and finding it by name
 * afterwards.
 */
#include "framework/core/app/singleton_mono.h"

namespace tarvexo {
namespace {

SceneObject& RootNamed(const std::string& name) {
    SceneObject& top = *AppObjConst::EngineSingletonGo;
    if (name.empty()) return top;
    if (SceneObject* existing = top.Find(name)) return *existing;

    SceneObject& root = SceneObject::Make(name, &top);
    // The three well-known roots are also stored in AppObjConst when they are made here; other
    // names are reachable only through Find.
    if (name == AppObjConst::ManagerGoName) {
        AppObjConst::ManagerGo = root;
    } else if (name == AppObjConst::DispatcherGoName) {
        AppObjConst::DispatcherGo = root;
    } else if (name == AppObjConst::LoaderGoName) {
        AppObjConst::LoaderGo = root;
    }
    return root;
}

}  // namespace

void SetSelfParentRoot(SceneObject& object, const std::string& rootName) {
    if (AppObjConst::EngineSingletonGo) object.SetParent(&RootNamed(rootName), false);
}

}  // namespace tarvexo
