#include "framework/platform/analytics/ios_core_sdk.h"

#include <stdexcept>

namespace tarvexo {
namespace {

[[noreturn]] void NotImplemented(const std::string& operation) {
    throw std::logic_error("iOSCoreSDKApi::" + operation + " is not implemented");
}

}  // namespace

void iOSCoreSDKApi::onLoginSuccess(const std::string&, const std::string&) {
    NotImplemented("onLoginSuccess");
}

void iOSCoreSDKApi::logAd(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, double) {
    NotImplemented("logAd");
}

void iOSCoreSDKApi::logUserEvent(const std::string&, int) {
    NotImplemented("logUserEvent");
}

void iOSCoreSDKApi::logUserStatus(const std::string&, const std::string&) {
    NotImplemented("logUserStatus");
}

void iOSCoreSDK::onLoginSuccess(const std::string& uid, const std::string& url) {
    iOSCoreSDKApi::onLoginSuccess(uid, url);
}

void iOSCoreSDK::logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
                       const std::string& eventname, double revenue) {
    iOSCoreSDKApi::logAd(sdk, type, id, name, eventname, revenue);
}

void iOSCoreSDK::logUserEvent(const std::string& e, int times) {
    iOSCoreSDKApi::logUserEvent(e, times);
}

void iOSCoreSDK::logUserStatus(const std::string& name, const std::string& value) {
    iOSCoreSDKApi::logUserStatus(name, value);
}

}  // namespace tarvexo
