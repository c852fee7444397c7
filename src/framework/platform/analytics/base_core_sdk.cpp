/*
 * Init ties a flavour to its callback component through virtual hooks, and the four record methods
 * turn their arguments into one log line each, prefixed by LogTag. Flavours override the hooks and
 * may call back into these record methods to keep the logging.
 */
#include "framework/platform/analytics/base_core_sdk.h"

#include "framework/core/debug/log_util.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

void BaseCoreSDK::Init(SceneObject& apiGo) {
    // Must come before InitCallBack, which copies channelDefine into the component; a name set
    // later would not reach that copy.
    SetChannelDefine();
    InitChannel();
    cbApi = apiGo.AddComponent<CoreSDKCallBackApi>();
    cbApi->InitCallBack(channelDefine);
}

void BaseCoreSDK::onLoginSuccess(const std::string& /*uid*/, const std::string& /*url*/) {
    LogUtil::Log(Format("{0}onLoginSuccess", LogTag()));
}

void BaseCoreSDK::logAd(const std::string& sdk, const std::string& type, const std::string& /*id*/,
                        const std::string& name, const std::string& eventname, double revenue) {
    LogUtil::Log(Format("{0}logAd sdk:{1} type:{2} name:{3} eventname:{4} revenue:{5}", LogTag(), sdk, type, name,
                        eventname, revenue));
}

void BaseCoreSDK::logUserEvent(const std::string& e, int times) {
    LogUtil::Log(Format("{0}logUserEvent e:{1} times:{2}", LogTag(), e, times));
}

void BaseCoreSDK::logUserStatus(const std::string& name, const std::string& value) {
    LogUtil::Log(Format("{0}logUserStatus name:{1} value:{2}", LogTag(), name, value));
}

}  // namespace tarvexo
