/*
 * Looks up the shared login model and reads one switch from it.
 */
#include "game/app/login/login_model.h"

#include "framework/core/app/module_mgr.h"

namespace tarvexo {

LoginModel& LoginModel::Instance() {
    return ModuleMgr::Model<LoginModel>();
}

bool LoginModel::GetModulesConf_EnableFuns() const {
    // Missing data at any level counts as enabled.
    if (!loginData || !loginData->conf || !loginData->conf->modules_conf) return true;
    return loginData->conf->modules_conf->enable_funs;
}

}  // namespace tarvexo
