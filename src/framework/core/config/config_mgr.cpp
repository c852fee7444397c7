/*
 * Runs every registered table through Init in turn and counts the ones that report back. The last
 * report releases the assets, lets the modules read their data and only then sends the completion
 * message. A failure ends the pass at that table.
 */
#include "framework/core/config/config_mgr.h"

#include <stdexcept>
#include <utility>

#include "framework/core/app/app_const.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/config/base_vo_model.h"
#include "framework/core/config/json_config_parser.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"

namespace tarvexo {

void ConfigMgr::AddConfigVOModel(const std::string& configName, IVOModel& model) {
    if (configVOModelDict.contains(configName))
        throw std::logic_error("The table " + configName + " is registered twice");
    configVOModelDict.Append(configName, &model);
}

void ConfigMgr::ParseAllConfig() {
    LogUtil::LogFormat("[ConfigMgr]ConfigInternalVersion: {0} | ConfigServerVersion: {1}",
                       AppConst::ConfigInternalVersion, AppConst::ConfigServerVersion.value_or(""));
    LogUtil::LogFormat("[ConfigMgr]Total Config Number:{0}", configVOModelDict.size());
    completeConfigCount = 0;
    failed_ = false;
    // A copy: listeners run inside the last Init and may do anything.
    const auto tables = configVOModelDict;
    for (const auto& [name, table] : tables) {
        table->Init();
        // Stopping here keeps the failure message to one for each pass.
        if (failed_) return;
    }
    // With no tables nothing reports back, so completion has to be announced from here.
    if (tables.empty()) OnAllConfigComplete();
}

void ConfigMgr::OnOnceConfigComplete() {
    // With three registered tables the count goes 1, 2, 3, and the third report completes the load
    // while that table's Init is still running.
    if (++completeConfigCount == configVOModelDict.size()) OnAllConfigComplete();
}

void ConfigMgr::OnConfigFailed(const std::string& message) {
    failed_ = true;
    // Discarded before the message goes out, so a listener that parses again does not get the
    // rejected bundle from memory.
    JsonConfigParser::DiscardDownloadedCopy();
    AppDispatcher::Instance().Dispatch(AppMsg::System_ConfigInitFailed, message);
}

void ConfigMgr::OnAllConfigComplete() {
    LogUtil::Log("[ConfigMgr]Parse End");
    for (const auto& [name, table] : configVOModelDict) table->ReleaseAsset();
    ModuleMgr::Instance().ModuleReadData();
    AppDispatcher::Instance().Dispatch(AppMsg::System_ConfigInitComplete);
}

void ConfigMgr::Dispose() {
    BaseMgr::Dispose();
    for (const auto& [name, table] : std::exchange(configVOModelDict, {})) table->Dispose();
}

}  // namespace tarvexo
