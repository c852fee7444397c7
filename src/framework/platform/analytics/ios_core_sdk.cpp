/*
 * Both classes end in the same exception: iOSCoreSDK forwards each record to the static method of
 * the same name in iOSCoreSDKApi, which throws through NoIosSide. The base record methods are not
 * called, so no log line is written either.
 */
#include "framework/platform/analytics/ios_core_sdk.h"

#include <stdexcept>

namespace tarvexo {
namespace {

// There is no iOS side for a record to reach, and nothing creates an iOSCoreSDK, so a call is a programming error.
[[noreturn]] void NoIosSide(const std::string& operation) {
    // The operation name makes the failing call visible: "logAd" gives "iOSCoreSDKApi::logAd: this
    // platform has no iOS side".
    throw std::logic_error("iOSCoreSDKApi::" + operation + ": this platform has no iOS side");
}

}  // namespace

// Declared [[noreturn]], like its siblings, so it must never return normally; a version that did
// would be undefined behaviour.
void iOSCoreSDKApi::onLoginSuccess(const std::string&, const std::string&) {
    NoIosSide("onLoginSuccess");
}

void iOSCoreSDKApi::logAd(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, double) {
    NoIosSide("logAd");
}

void iOSCoreSDKApi::logUserEvent(const std::string&, int) {
    NoIosSide("logUserEvent");
}

void iOSCoreSDKApi::logUserStatus(const std::string&, const std::string&) {
    NoIosSide("logUserStatus");
}

void iOSCoreSDK::onLoginSuccess(const std::string& uid, const std::string& url) {
    // The class qualifier selects the static method; without it the call would recurse into this
    // override.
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
