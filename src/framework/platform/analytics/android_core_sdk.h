// Reports each analytics record to the host's analytics class, then logs it.
#pragma once

#include <string>

#include "framework/platform/analytics/base_core_sdk.h"
#include "framework/platform/bridge/host_bridge.h"

namespace tarvexo {

class AndroidCoreSDK final : public BaseCoreSDK {
public:
    void onLoginSuccess(const std::string& uid, const std::string& url) override;
    void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventname, double revenue) override;
    void logUserEvent(const std::string& e, int times) override;
    void logUserStatus(const std::string& name, const std::string& value) override;

    // Any static method of that class.
    HostValue CallStatic(const std::string& method, const HostArgs& args = {}) const;

protected:
    void SetChannelDefine() override { channelDefine = "Android"; }
    void InitChannel() override;
    const char* LogTag() const override { return "[AndroidCoreSDK]"; }

private:
    std::string className;
};

}  // namespace tarvexo
