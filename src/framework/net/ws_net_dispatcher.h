// Hands decoded server messages to their listeners, a few each frame, so that a burst from the server cannot stall
// the board. Listeners go by message name and may take the message's own class (see json_proto.h).
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "framework/core/app/singleton_mono.h"
#include "framework/core/event/listener_table.h"
#include "framework/net/json_proto.h"
#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

using OnProtoMsgEvent = Delegate<void(const BaseS2CJsonProto&)>;
using ProtoNames = std::set<std::string>;

extern template class ListenerChains<std::string, const BaseS2CJsonProto&>;

class WSNetDispatcher final : public SingletonMono<WSNetDispatcher>,
                              public ListenerTable<std::string, const BaseS2CJsonProto&> {
public:
    static constexpr int kMessagesPerFrame = 10;

    WSNetDispatcher();
    ~WSNetDispatcher() override;

    // The list is shared with the caller, so names added to it later count too.
    void Init(int handleCount, std::shared_ptr<const ProtoNames> ignoreList);

    // Queues the message; it is never handed out from inside this call.
    void Dispatch(std::unique_ptr<BaseS2CJsonProto> protoMsg);

    // Drops the queued messages and every listener.
    void Clear();
    void ClearProtoMsg();

protected:
    std::string ParentRootName() const override;
    // When a listener throws, the messages behind its own stay queued for the next frame.
    void OnFrame() override;

private:
    void LogHandOut(const BaseS2CJsonProto& protoMsg) const;

    int maxHandleCount = kMessagesPerFrame;
    std::deque<std::unique_ptr<BaseS2CJsonProto>> protoMsgQueue;
    std::shared_ptr<const ProtoNames> logIgnoreList = std::make_shared<ProtoNames>();
};

}  // namespace tarvexo
