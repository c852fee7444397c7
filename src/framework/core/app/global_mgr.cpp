/*
 * Takes the listed managers through their life cycle in the order in which they were added, one
 * whole pass for each stage.
 */
#include "framework/core/app/global_mgr.h"

#include <algorithm>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/util/engine_util.h"

namespace tarvexo {
namespace {

// By index, because a manager may add another while it starts.
void CallAll(const std::vector<IMgr*>& managers, void (IMgr::*operation)()) {
    for (std::size_t index = 0; index < managers.size(); ++index) {
        (managers[index]->*operation)();
    }
}

}  // namespace

void GlobalMgr::AddMgr(IMgr& mgr) {
    if (std::ranges::find(allMgr, &mgr) == allMgr.end()) {
        allMgr.push_back(&mgr);
    }
}

void GlobalMgr::StartUp() {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    // A manager added during this pass lands at the end of the list, so it still gets its Init
    // here and its StartUp in the next pass.
    CallAll(allMgr, &IMgr::Init);
    CallAll(allMgr, &IMgr::StartUp);
    LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAllMgr() {
    CallAll(allMgr, &IMgr::DisposeBefore);
    CallAll(allMgr, &IMgr::Dispose);
    // Goes after both passes, so the managers can still use this object while they close.
    EngineUtil::Destroy(AppObjConst::ManagerGo);
    allMgr.clear();
}

void GlobalMgr::Dispose() {
    Singleton::Dispose();
    allMgr.clear();
}

}  // namespace tarvexo
