/*
 * Keeps the waiting announcements sorted as they come in, so that taking one is only a pop from
 * the front, and words a check-in text only when it leaves.
 */
#include "game/screens/broadcast/broadcast_model.h"

#include <algorithm>

#include "game/app/session/common_global.h"
#include "runtime/io/text.h"

namespace tarvexo {

std::string BroadcastModel::CheckInBroadCastTest(const std::string& text, bool giftSwitch) {
    const std::vector<std::string> parts = Split(text, '/');
    if (parts.size() < 2 || parts[0] != "Check In") return text;
    return "Congratulations on " + parts[1] + (giftSwitch ? " get $1 cash gift" : " get 18000 diamonds");
}

void BroadcastModel::AddBroadcast(const S2C_broadcast_data& broadcast) {
    if (broadcast.msg.def.empty()) return;
    // Strictly less, so equals keep their order: with 5, 3, 3, 1 queued, a new 3 goes in just
    // before the 1.
    const auto isLessUrgent = [&](const S2C_broadcast_data& queued) { return queued.pri < broadcast.pri; };
    broadcastList.insert(std::ranges::find_if(broadcastList, isLessUrgent), broadcast);
    // In a full queue a newcomer with the lowest priority is itself the one dropped.
    if (broadcastList.size() > kLongestQueue) broadcastList.pop_back();
}

std::optional<std::string> BroadcastModel::GetNewBroadcast() {
    if (broadcastList.empty()) return std::nullopt;
    const std::string text = std::move(broadcastList.front().msg.def);
    broadcastList.pop_front();
    return CheckInBroadCastTest(text, CommonGlobal::Instance().GiftSwitch());
}

}  // namespace tarvexo
