// The badges that say "something behind this button wants attention". Nodes form a forest in which a node stays red
// while one below it is; the red ids are kept in the device settings from run to run.
#pragma once

#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/app/singleton.h"
#include "framework/core/event/listener_table.h"
#include "framework/core/event/msg_id.h"

namespace tarvexo {

class RedDotData {
public:
    RedDotData(MsgId id, bool red) : msgId(id), isRed(red) {}

    // Links only: no state changes until the next Update. Throws when the link would close a loop.
    void SetParentRoot(RedDotData& parent);
    // Tells this node's listeners, then passes the state upwards. Clearing is refused while a node below is red.
    void Update(bool red);

    MsgId msgId;
    bool isRed;
    RedDotData* parentRoot = nullptr;
    std::vector<RedDotData*> subRoots;

private:
    bool RecursionRedDotSubResult() const;
};

class RedDotDispatcher final : public Singleton<RedDotDispatcher> {
public:
    using Id = MsgId;
    using Listener = Delegate<void(const RedDotData&)>;

    RedDotDispatcher();

    // Makes the node when it is new. It lives as long as the dispatcher.
    RedDotData& GetRedDot(MsgId id);

    void AddListener(MsgId id, Listener listener);
    void RemoveListener(MsgId id, const Listener& listener);
    void Dispatch(const RedDotData& node);

    void WriteLocalData();
    // Drops the listeners; nodes, links and states stay.
    void Clear();
    // Drops the nodes as well. The stored record stays for the next dispatcher.
    void Dispose() override;

private:
    void ReadLocalData();

    std::deque<RedDotData> nodes_;  // in creation order, which is the order of the stored record
    std::unordered_map<MsgId, RedDotData*> m_redDotDict;
    ListenerChains<MsgId, const RedDotData&> m_redDotMsgDict;
};

}  // namespace tarvexo
