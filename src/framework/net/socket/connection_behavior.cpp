/*
 * Runs one connection attempt, either on all addresses at once or on one after another, and feeds
 * the outcome into the scores. Start takes a socket from the manager, listens to it and connects;
 * its first open or close event removes both listeners and goes to the subclass, which picks a
 * winner or notes a failure. Stop only sets a flag, so sockets already started still report, and
 * the object has to outlive them.
 */
#include "framework/net/socket/connection_behavior.h"

#include <utility>

#include "framework/core/debug/log_util.h"
#include "framework/net/socket/ws_net_proxy_mgr.h"
#include "runtime/engine/main_thread.h"

namespace tarvexo {
namespace {

constexpr int kEntryScore = 0;
constexpr int kOnlyOpenerScore = 3;
constexpr int kFirstOpenerScore = 2;
constexpr int kSecondOpenerScore = 1;

constexpr double kSecondsBetweenStarts = 2;
constexpr double kSecondsBetweenChecks = 1;

// The further back an address stood when it won, the more it has to catch up.
int RotationWinnerScore(int place) {
    // A win from place 1 earns 2 and one from place 2 earns 5.
    return 3 * place - 1;
}

}  // namespace

WebSocketProxyPtr ConnectionBehavior::Start(int idx, const std::string& url) {
    const WebSocketProxyPtr socket = wSNetProxyMgr.GetWebSocket(idx, url);
    BindEvent(*socket);
    socket->Connect();
    return socket;
}

void ConnectionBehavior::BindEvent(WebSocketProxy& socket) {
    socket.onOpen.Add({this, &ConnectionBehavior::Opened});
    socket.onClose.Add({this, &ConnectionBehavior::Closed});
    ++pendingSockets_;
}

void ConnectionBehavior::Opened(WebSocketProxy& socket) {
    // The listeners go first, so a later close of an opened socket is not taken for a failed
    // connect.
    RemoveEvent(socket);
    OnSocketSuccess(socket);
}

void ConnectionBehavior::Closed(WebSocketProxy& socket, CloseCode, const std::string& reason) {
    RemoveEvent(socket);
    wSNetProxyMgr.NoteFailedConnect(socket.url, reason);
    OnClose(socket);
}

void ConnectionBehavior::RemoveEvent(WebSocketProxy& socket) {
    socket.onOpen.Remove({this, &ConnectionBehavior::Opened});
    socket.onClose.Remove({this, &ConnectionBehavior::Closed});
    --pendingSockets_;
}

void SimultaneouslyConnection::Connection(const std::vector<std::string>& urls) {
    allCnt = static_cast<int>(urls.size());
    if (urls.empty()) MainThread::After(0, {this, &SimultaneouslyConnection::ReportFailure});
    for (int idx = 0; idx < allCnt; ++idx) {
        const int scoreNumber = wSNetProxyMgr.Scores().AddData(urls[idx], kEntryScore);
        dic[idx] = {Start(idx, urls[idx]), scoreNumber};
    }
}

void SimultaneouslyConnection::OnSocketSuccess(WebSocketProxy& socket) {
    // Only the first two openers still have an entry: the second empties dic, so a third is closed
    // without a score.
    const auto entry = dic.extract(socket.idx);
    const int scoreNumber = entry ? entry.mapped().scoreNumber : AddressScores::kNoNumber;

    if (++conneCnt == 1) {
        firstIdx = scoreNumber;
        firstUrl = socket.url;
        isStop ? socket.Close() : wSNetProxyMgr.OnSuccess(*this, socket);
        wSNetProxyMgr.Scores().SetWeight(scoreNumber, socket.url, kOnlyOpenerScore);
        return;
    }
    socket.Close();
    if (!entry) return;
    wSNetProxyMgr.Scores().SetWeight(scoreNumber, socket.url, kSecondOpenerScore);
    // The first opener's 3, given while it was alone, becomes 2 now that a second has opened.
    wSNetProxyMgr.Scores().SetWeight(firstIdx, firstUrl, kFirstOpenerScore);
    for (const auto& [idx, candidate] : std::exchange(dic, {})) candidate.socket->CancelConnect();
}

void SimultaneouslyConnection::OnClose(WebSocketProxy&) {
    // An address that opened is not taken off the count, so it reaches zero only when all have
    // failed.
    if (--allCnt <= 0) ReportFailure();
}

void SimultaneouslyConnection::ReportFailure() {
    if (!isStop) wSNetProxyMgr.OnFail(*this);
}

void RotationConnection::Connection(const std::vector<std::string>& urls) {
    connectionDatas = wSNetProxyMgr.Scores().Ranked(urls);
    StartNext();
}

void RotationConnection::StartNext() {
    if (isCancell || next_ >= std::ssize(connectionDatas)) {
        // With three addresses the starts fall at 0, 2 and 4 seconds, and the first check at 7.
        return MainThread::After(kSecondsBetweenChecks, {this, &RotationConnection::CheckOutcome});
    }
    tasks_.push_back(Start(next_, connectionDatas[next_]));
    ++next_;
    MainThread::After(kSecondsBetweenStarts, {this, &RotationConnection::StartNext});
}

void RotationConnection::CheckOutcome() {
    if (isSuccess) return tasks_.clear();
    // Looked at before finished sockets are dropped, so failure is reported one check after the
    // last of them is removed.
    if (tasks_.empty()) return wSNetProxyMgr.OnFail(*this);
    std::erase_if(tasks_, [](const WebSocketProxyPtr& socket) { return socket->IsFinished(); });
    MainThread::After(kSecondsBetweenChecks, {this, &RotationConnection::CheckOutcome});
}

void RotationConnection::OnSocketSuccess(WebSocketProxy& socket) {
    isCancell = true;
    if (isSuccess) return socket.Close();
    // The address in place 0 already ranks best and gains nothing by winning.
    if (socket.idx != 0) {
        wSNetProxyMgr.Scores().SetWeight(AddressScores::kNoNumber, socket.url, RotationWinnerScore(socket.idx));
    }
    isSuccess = true;
    wSNetProxyMgr.OnSuccess(*this, socket);
}

void RotationConnection::OnClose(WebSocketProxy& socket) {
    LogUtil::Log("连接失败:" + socket.url);
}

}  // namespace tarvexo
