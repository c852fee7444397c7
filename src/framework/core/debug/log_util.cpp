/*
 * Passes messages on to the engine's log, holding back information while the switch is off.
 */
#include "framework/core/debug/log_util.h"

#include "runtime/engine/log.h"
#include "runtime/io/json.h"

namespace tarvexo {

void LogUtil::EnableLog(bool isEnableLog, Serializer serializeFunc) {
    IsEnableLog = isEnableLog;
    SerializeFunc = serializeFunc;
}

void LogUtil::Log(std::string_view message) {
    if (IsEnableLog) tarvexo::Log::Info(message);
}

void LogUtil::LogWarning(std::string_view message) {
    tarvexo::Log::Warning(message);
}

void LogUtil::LogError(std::string_view message) {
    tarvexo::Log::Error(message);
}

void LogUtil::LogObject(std::string_view prefix, const Json& obj) {
    if (!IsEnableLog) return;
    // Read once, so the test for null and the call use the same pointer even if another thread
    // calls EnableLog in between.
    const Serializer serialize = SerializeFunc;
    LogFormat("{0}\n{1}", prefix, serialize ? serialize(obj) : obj.Dump());
}

}  // namespace tarvexo
