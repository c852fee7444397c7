/*
 * Gives popups one turn at a time: Add shows at once when nobody holds the turn, otherwise it
 * queues, and EndTurn moves on to the next. The queue itself holds the first turn, which
 * GameStartProcessFinish ends.
 */
#include "game/app/startup/start_popup_queue.h"

#include <algorithm>
#include <utility>

#include "game/app/messages/ctrl_msg.h"

namespace tarvexo {

void StartPopupQueue::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::GameStartProcessFinish, {this, [this] { EndTurn(*this); }});
}

void StartPopupQueue::Add(const Tracked& owner, Action show) {
    // An owner that is showing or already waiting is ignored, so its first `show` is the one kept.
    if (current_ == &owner || std::ranges::count(waiting_, &owner, &Turn::owner) > 0) return;
    waiting_.push_back({&owner, std::move(show)});
    if (!current_) Next();
}

void StartPopupQueue::EndTurn(const Tracked& owner) {
    if (current_ == &owner) Next();
}

void StartPopupQueue::Next() {
    current_ = nullptr;
    if (waiting_.empty()) return;
    // Taken off the queue, with current_ set, before show() runs, because show() may re-enter
    // through Add or EndTurn.
    const Turn turn = std::move(waiting_.front());
    waiting_.pop_front();
    current_ = turn.owner;
    turn.show();
}

}  // namespace tarvexo
