// The announcements that wait for the broadcast bar: higher priority first, then in order of arrival.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "framework/core/app/base_model.h"
#include "game/app/protocol/records/social_records.h"

namespace tarvexo {

class BroadcastModel final : public BaseModel {
public:
    static constexpr float broadcastSpeed = 200;     // pixels a second
    static constexpr float broadcastDistance = 250;  // between two announcements
    // The bar is switched off for most of a run, so the queue sheds its tail beyond this length.
    static constexpr std::size_t kLongestQueue = 100;

    // Words the "Check In/NAME" of another player's check-in; any other text stays as it is.
    static std::string CheckInBroadCastTest(const std::string& text, bool giftSwitch);

    // One without a text is skipped.
    void AddBroadcast(const S2C_broadcast_data& broadcast);
    std::optional<std::string> GetNewBroadcast();
    bool IsEmpty() const { return broadcastList.empty(); }

private:
    std::deque<S2C_broadcast_data> broadcastList;
};

}  // namespace tarvexo
