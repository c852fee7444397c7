/*
 * Each switch starts a routine that waits, then calls the handler with the payload. A later switch
 * also clears the dynamic cache and waits for the asset unloading, so the handler runs after both.
 */
#include "framework/core/app/scene_switch_mgr.h"

#include <utility>

#include "framework/core/timer/yield_const.h"
#include "framework/res/res_mgr.h"

namespace tarvexo {
namespace {

// The parameters are taken by value because the routine outlives the call that started it.
Routine LoadInitial(SceneSwitchMgr::LoadCallBack loadHandler, Payload param) {
    co_await YieldConst::WaitFor100ms;
    loadHandler(param);
}

Routine LoadNext(SceneSwitchMgr::LoadCallBack loadHandler, Payload param) {
    co_await YieldConst::WaitFor500ms;
    ResMgr::Instance().ClearDynamicCache();
    const Wait unloading = ResMgr::Instance().GCAssets(true);
    co_await unloading;
    loadHandler(param);
}

}  // namespace

void SceneSwitchMgr::SwitchInitialScene(int /*idx*/, LoadCallBack loadHandler, Payload param) {
    StartRoutine(LoadInitial(std::move(loadHandler), std::move(param)));
}

void SceneSwitchMgr::SwitchScene(int /*idx*/, LoadCallBack loadHandler, Payload param) {
    StartRoutine(LoadNext(std::move(loadHandler), std::move(param)));
}

}  // namespace tarvexo
