/*
 * Reads the live game's recorded traffic, feeds it made-up server messages and restarts it.
 */
#include "game/app/app_fixture.h"

#include "framework/core/app/app.h"
#include "framework/net/ws_net_mgr.h"

namespace tarvexo {

std::vector<Json> AppFixture::Sent(const std::string& type) {
    std::vector<Json> data;
    for (const Json& envelope : Messages(type)) data.push_back(envelope["data"]);
    return data;
}

void AppFixture::Receive(const std::string& type, const std::string& data, const std::string& err) {
    const Json envelope = Json::Object{{"type", type}, {"err", err}, {"data", Json::Parse(data)}};
    WSNetMgr::Instance().OnReceiveText(envelope.Dump());
    // The step lets the game act on the message, so a test can check its effects straight after
    // the call.
    Program().Step();
}

void AppFixture::RestartApplication() {
    App::Restart();
    WaitFor("LoadingUI");
}

}  // namespace tarvexo
