/*
 * Queues server messages and gives them out on the frame, at most maxHandleCount at a time.
 * Dispatch only appends and OnFrame takes from the front, so messages reach their listeners in the
 * order in which they were queued.
 */
#include "framework/net/ws_net_dispatcher.h"

#include <algorithm>
#include <utility>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/net/log_mask.h"
#include "framework/net/ws_net_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

WSNetDispatcher::WSNetDispatcher() = default;
WSNetDispatcher::~WSNetDispatcher() = default;

// The one instantiation that the header's extern declaration relies on.
template class ListenerChains<std::string, const BaseS2CJsonProto&>;

void WSNetDispatcher::Init(int handleCount, std::shared_ptr<const ProtoNames> ignoreList) {
    maxHandleCount = handleCount;
    logIgnoreList = std::move(ignoreList);
}

void WSNetDispatcher::Dispatch(std::unique_ptr<BaseS2CJsonProto> protoMsg) {
    protoMsgQueue.push_back(std::move(protoMsg));
}

void WSNetDispatcher::Clear() {
    protoMsgQueue.clear();
    ListenerTable::Clear();
}

void WSNetDispatcher::ClearProtoMsg() {
    protoMsgQueue.clear();
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

std::string WSNetDispatcher::ParentRootName() const {
    return AppObjConst::DispatcherGoName;
}

void WSNetDispatcher::OnFrame() {
    // Counted first, so that what a listener queues waits for the next frame.
    int batch = std::min(maxHandleCount, static_cast<int>(protoMsgQueue.size()));
    // With 12 queued and a limit of 10, two wait for the next frame. The queue is tested again
    // because a listener may clear it.
    for (; batch > 0 && !protoMsgQueue.empty(); --batch) {
        // Taken out before delivery, so the message outlives a clearing of the queue and is not
        // given out again when a listener throws.
        const std::unique_ptr<BaseS2CJsonProto> protoMsg = std::move(protoMsgQueue.front());
        protoMsgQueue.pop_front();
        if (WSNetMgr::IsDispLayLog()) LogHandOut(*protoMsg);
        Deliver(protoMsg->type, *protoMsg);
    }
}

void WSNetDispatcher::LogHandOut(const BaseS2CJsonProto& protoMsg) const {
    // Errors are logged even for names on the ignore list.
    if (protoMsg.HasError()) {
        LogUtil::LogError(Format("[WSNetDispatcher]DispatchResponse: {0} Error: {1}\n{2}", protoMsg.type, protoMsg.err,
                                 MaskSecrets(protoMsg.GetJson())));
    } else if (!logIgnoreList->contains(protoMsg.type)) {
        LogUtil::Log(
            Format("[WSNetDispatcher]DispatchResponse: {0}\n{1}", protoMsg.type, MaskSecrets(protoMsg.GetJson())));
    }
}

}  // namespace tarvexo
