/*
 * Update changes one node, calls its listeners and climbs the parent links for as long as the
 * state changes; a root that changes writes the ids of the red nodes to the settings. Unless the
 * application is quitting, the constructor reads that record back, so nodes can be red before they
 * are linked. Links are not stored and have to be made again through SetParentRoot in each run.
 */
#include "framework/core/event/red_dot.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/core/app/n_application.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/util/prefs_util.h"

namespace tarvexo {
namespace {

constexpr const char* kRecordKey = "RedDotDispatcher_beforeRedDotRecords";

}  // namespace

void RedDotData::SetParentRoot(RedDotData& parent) {
    // The walk begins at the new parent itself, so linking a node to itself is caught too. In a
    // loop without a red node, RecursionRedDotSubResult would never return.
    for (const RedDotData* above = &parent; above != nullptr; above = above->parentRoot) {
        if (above == this) {
            throw std::logic_error("A red dot cannot be linked below itself");
        }
    }
    parentRoot = &parent;
    if (std::ranges::find(parent.subRoots, this) == parent.subRoots.end()) {
        parent.subRoots.push_back(this);
    }
}

void RedDotData::Update(bool red) {
    if (isRed == red || (!red && RecursionRedDotSubResult())) {
        return;
    }
    // The state is set before the parent is told, because the parent's refusal test reads it: a
    // child still marked red would stop the parent from clearing.
    isRed = red;
    RedDotDispatcher::Instance().Dispatch(*this);
    if (parentRoot != nullptr) {
        parentRoot->Update(isRed);
    } else {
        RedDotDispatcher::Instance().WriteLocalData();
    }
}

// The search covers the whole subtree, since linking changes no state and a red node may sit below
// one that is not red yet.
bool RedDotData::RecursionRedDotSubResult() const {
    return std::ranges::any_of(
        subRoots, [](const RedDotData* child) { return child->isRed || child->RecursionRedDotSubResult(); });
}

RedDotDispatcher::RedDotDispatcher() {
    if (!NApplication::IsAppQuit) {
        ReadLocalData();
    }
}

RedDotData& RedDotDispatcher::GetRedDot(MsgId id) {
    RedDotData*& node = m_redDotDict[id];
    if (node == nullptr) {
        // A deque keeps its elements in place when it grows at the end, so the pointers in the
        // dictionary and in the links stay valid.
        node = &nodes_.emplace_back(id, false);
    }
    return *node;
}

void RedDotDispatcher::AddListener(MsgId id, Listener listener) {
    m_redDotMsgDict.Add(id, std::move(listener));
}

void RedDotDispatcher::RemoveListener(MsgId id, const Listener& listener) {
    m_redDotMsgDict.Remove(id, listener);
}

void RedDotDispatcher::Dispatch(const RedDotData& node) {
    m_redDotMsgDict.Call(node.msgId, node);
}

void RedDotDispatcher::WriteLocalData() {
    std::vector<MsgId> redIds;
    for (const RedDotData& node : nodes_) {
        if (node.isRed) {
            redIds.push_back(node.msgId);
        }
    }
    PrefsUtil::WriteObject(kRecordKey, redIds);
}

void RedDotDispatcher::ReadLocalData() {
    if (!PrefsUtil::HasKey(kRecordKey)) {
        return;
    }
    try {
        for (const MsgId id : PrefsUtil::ReadObject<std::vector<MsgId>>(kRecordKey).value_or(std::vector<MsgId>())) {
            // The field is set directly, because Update would ask for the dispatcher's instance
            // while its constructor is still running, and would write the record that is being
            // read.
            GetRedDot(id).isRed = true;
        }
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[RedDotDispatcher]Unreadable record ignored: {0}", error.what());
    }
}

void RedDotDispatcher::Clear() {
    m_redDotMsgDict.Clear();
}

void RedDotDispatcher::Dispose() {
    Singleton::Dispose();
    Clear();
    m_redDotDict.clear();
    nodes_.clear();
}

}  // namespace tarvexo
