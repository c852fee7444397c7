// The four analytics records that the game reports, and the flavours that deliver them. The base only logs.
#pragma once

#include <string>

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class CoreSDKCallBackApi final : public Component {
public:
    void InitCallBack(const std::string& define) { channelDefine = define; }

    std::string channelDefine;
};

class BaseCoreSDK {
public:
    virtual ~BaseCoreSDK() = default;

    void Init(SceneObject& apiGo);
    const std::string& GetChannelDefine() const { return channelDefine; }
    CoreSDKCallBackApi* GetCBApi() const { return cbApi.Get(); }

    virtual void onLoginSuccess(const std::string& uid, const std::string& url);
    virtual void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
                       const std::string& eventname, double revenue);
    virtual void logUserEvent(const std::string& e, int times);
    virtual void logUserStatus(const std::string& name, const std::string& value);

protected:
    virtual void SetChannelDefine() { channelDefine = "Base"; }
    virtual void InitChannel() {}
    // Names the flavour in the log lines.
    virtual const char* LogTag() const { return "[BaseCoreSDK]"; }

    std::string channelDefine;

private:
    Handle<CoreSDKCallBackApi> cbApi;
};

}  // namespace tarvexo
