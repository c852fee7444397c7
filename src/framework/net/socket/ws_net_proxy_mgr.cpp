/*
 * Starts connection attempts, judges their reports and keeps the winner under watch. Connection
 * stops the former attempt, loads the scores when needed and starts a new behaviour, which takes
 * its sockets from GetWebSocket and answers through OnSuccess or OnFail. A report counts only
 * while its behaviour is the one in connectionBehavior. Stopped behaviours and the sockets are
 * held here until their events are over, as those events refer to them.
 */
#include "framework/net/socket/ws_net_proxy_mgr.h"

#include <utility>

#include "framework/core/debug/log_util.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"
#include "runtime/io/text_format.h"
#include "runtime/io/web_socket.h"

namespace tarvexo {
namespace {

constexpr int kDropScore = -3;

}  // namespace

void WSNetProxyMgr::Connection(const std::vector<std::string>& urls, Outcome connectionSuccessFunc, bool reset) {
    connectionSuccess = std::move(connectionSuccessFunc);
    // Still open only after a restart, whose new message manager never knew of it.
    if (const WebSocketProxyPtr abandoned = std::exchange(currWebSocket, nullptr)) abandoned->Close();
    Stop();
    ForgetFinished();

    if (reset) Settings::DeleteKey(AddressScores::PrefsKey);
    // The scores must exist before the attempt starts, as Scores() throws without them.
    if (reset || !datas) datas = AddressScores::Load();

    // Stored before it runs, since its reports are matched against this pointer.
    connectionBehavior = ChooseBehavior();
    connectionBehavior->Connection(urls);
}

void WSNetProxyMgr::Stop() {
    if (!connectionBehavior) return;
    // Its sockets are not cancelled: one that still opens is closed then.
    connectionBehavior->Stop();
    stoppedBehaviors_.push_back(std::move(connectionBehavior));
}

void WSNetProxyMgr::LogDatas() const {
    if (datas) {
        datas->LogDatas();
    } else {
        LogUtil::Log("[WSNetProxyMgr]datas is null!");
    }
}

WebSocketProxyPtr WSNetProxyMgr::GetWebSocket(int idx, const std::string& url) {
    return sockets_.emplace_back(std::make_shared<WebSocketProxy>(idx, url));
}

void WSNetProxyMgr::OnSuccess(const ConnectionBehavior& behavior, WebSocketProxy& socket) {
    if (&behavior != connectionBehavior.get()) return socket.Close();
    isDropped = false;
    lastFailure_.clear();
    currWebSocket = socket.shared_from_this();
    // Added before the caller's listeners, so a drop is scored before they close the socket in their turn.
    socket.norMalCloseEvent.Add({this, &WSNetProxyMgr::WebNormalClose});
    socket.onClose.Add({this, &WSNetProxyMgr::WebSocketClose});
    LogUtil::Log("触发连接成功的事件!" + socket.url);
    connectionSuccess(socket.shared_from_this());
}

void WSNetProxyMgr::OnFail(const ConnectionBehavior& behavior) {
    if (&behavior != connectionBehavior.get()) return;
    LogUtil::Log("触发连接失败的事件!");
    connectionSuccess(nullptr);
}

void WSNetProxyMgr::NoteFailedConnect(const std::string& url, const std::string& reason) {
    // One given up by this side says nothing about the server.
    if (reason == WebSocket::kConnectCancelled) return;
    const std::string line = Format("[WSNetProxyMgr]Cannot connect to {0}: {1}", url, reason);
    // Failures A, A, B, A in this order give three warnings, as only the line just before is
    // compared.
    if (std::exchange(lastFailure_, line) != line) LogUtil::LogWarning(line);
}

std::unique_ptr<ConnectionBehavior> WSNetProxyMgr::ChooseBehavior() {
    // After a race at second 100, a drop followed by an attempt at 350 rotates, while one at 401
    // races, 301 being over 300.
    const bool isRaceDue = isDropped && Time::Now() - lastSimultaneouslyTime > intervalSimultanouslyTime;
    if (!std::exchange(isFirst, false) && !isRaceDue) return Create<RotationConnection>(*this);
    lastSimultaneouslyTime = Time::Now();
    return Create<SimultaneouslyConnection>(*this);
}

void WSNetProxyMgr::ForgetFinished() {
    // Retired rather than freed: a new attempt may begin inside the report of the last.
    for (auto& behavior : stoppedBehaviors_) {
        if (!behavior->HasPendingSockets()) Retire(std::move(behavior));
    }
    // The entries handed over are null by now, and leave the list only after the loop that walks
    // it.
    std::erase(stoppedBehaviors_, nullptr);
    std::erase_if(sockets_, [](const WebSocketProxyPtr& socket) { return socket->IsFinished(); });
}

void WSNetProxyMgr::WebSocketClose(WebSocketProxy& socket, CloseCode, const std::string& reason) {
    const bool isCurrent = &socket == currWebSocket.get();
    LogUtil::Log("连接被关闭:" + ToText(isCurrent));
    if (!isCurrent) return;
    isDropped = true;
    LogUtil::Log(Format("掉线降权重!{0},{1}", socket.url, reason));
    // Undoes one win as the only opener: 3 - 3 = 0.
    Scores().SetWeight(AddressScores::kNoNumber, socket.url, kDropScore);
}

void WSNetProxyMgr::WebNormalClose(WebSocketProxy& socket) {
    const bool isCurrent = &socket == currWebSocket.get();
    LogUtil::Log("连接正常关闭:" + ToText(isCurrent));
    // With the pointer gone, the close event that follows is not current and costs no score.
    if (isCurrent) currWebSocket.reset();
}

}  // namespace tarvexo
