// The iOS flavour of the analytics bridge. This platform has no iOS side for it to reach, so every record throws
// std::logic_error; the channel always uses the Android flavour.
#pragma once

#include <string>

#include "framework/platform/analytics/base_core_sdk.h"

namespace tarvexo {

class iOSCoreSDKApi final : public Component {
public:
    [[noreturn]] static void onLoginSuccess(const std::string& uid, const std::string& url);
    [[noreturn]] static void logAd(const std::string& sdk, const std::string& type, const std::string& id,
                                   const std::string& name, const std::string& eventname, double revenue);
    [[noreturn]] static void logUserEvent(const std::string& e, int times);
    [[noreturn]] static void logUserStatus(const std::string& name, const std::string& value);
};

class iOSCoreSDK final : public BaseCoreSDK {
public:
    void onLoginSuccess(const std::string& uid, const std::string& url) override;
    void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventname, double revenue) override;
    void logUserEvent(const std::string& e, int times) override;
    void logUserStatus(const std::string& name, const std::string& value) override;

protected:
    void SetChannelDefine() override { channelDefine = "iOS"; }
};

}  // namespace tarvexo
