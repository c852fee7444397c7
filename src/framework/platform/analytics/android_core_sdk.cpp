/*
 * Each record goes out twice: first to a static method of the host class named by className, then
 * to the base method, which writes the log line. InitChannel supplies className during
 * BaseCoreSDK::Init, so records have a class to reach only after Init.
 */
#include "framework/platform/analytics/android_core_sdk.h"

namespace tarvexo {

void AndroidCoreSDK::InitChannel() {
    className = "com.appsflyer.events.Events";
}

HostValue AndroidCoreSDK::CallStatic(const std::string& method, const HostArgs& args) const {
    return HostBridge::Host().CallStatic(className, method, args);
}

void AndroidCoreSDK::onLoginSuccess(const std::string& uid, const std::string& url) {
    CallStatic("onLoginSuccess", {uid, url});
    BaseCoreSDK::onLoginSuccess(uid, url);
}

void AndroidCoreSDK::logAd(const std::string& sdk, const std::string& type, const std::string& id,
                           const std::string& name, const std::string& eventname, double revenue) {
    // Arguments are positional, so their order has to match the host method. The id reaches the
    // host here, while the base log line leaves it out.
    CallStatic("logAd", {sdk, type, id, name, eventname, revenue});
    BaseCoreSDK::logAd(sdk, type, id, name, eventname, revenue);
}

void AndroidCoreSDK::logUserEvent(const std::string& e, int times) {
    CallStatic("logUserEvent", {e, times});
    BaseCoreSDK::logUserEvent(e, times);
}

void AndroidCoreSDK::logUserStatus(const std::string& name, const std::string& value) {
    CallStatic("logUserStatus", {name, value});
    BaseCoreSDK::logUserStatus(name, value);
}

}  // namespace tarvexo
