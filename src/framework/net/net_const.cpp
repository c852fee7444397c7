/*
 * Fills in the assets, login and socket addresses for the channel type. They are copies made at
 * the time of the call, so a later change to the deployment's server or to a source socket address
 * takes effect only with another AfterInit.
 */
#include "framework/net/net_const.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/deployment.h"

namespace tarvexo {
namespace {

void SetAddresses(const char* assetsPath, const char* loginPath, const std::string& webSocketUrl) {
    const std::string& server = Deployment::Current().assetServerUrl;
    NetConst::AssetsWebUrl = server + assetsPath;
    NetConst::LoginWebUrl = server + loginPath;
    NetConst::WebSocketUrl = webSocketUrl;
}

}  // namespace

void NetConst::AfterInit() {
    switch (AppConst::ChannelType) {
        case ChannelType::LocalDebug:
            return SetAddresses("/assets/debug/", "/Test/server_list.php", WebSocketTestUrl);
        // Shares the release socket with NetRelease; only the web paths differ.
        case ChannelType::NetCheck:
            return SetAddresses("/assets/check/", "/LoginServer/server_list.php", WebSocketReleaseUrl);
        case ChannelType::NetRelease:
            return SetAddresses("/assets/release/", "/TapTest/server_list.php", WebSocketReleaseUrl);
    }
}

}  // namespace tarvexo
