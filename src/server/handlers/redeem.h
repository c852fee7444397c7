// Diamonds for gift cards or cash, and cash-outs of the cash balance.
#pragma once

#include <vector>

#include "game/app/protocol/records/info_records.h"
#include "server/service/request.h"

namespace tarvexo::server {

// What the info blocks hold of a player's gift and cash redeems, so that a reply or push stays small however many
// there are. The count of all of them is in the personal block.
inline constexpr int kRedeemsShown = 50;

// The latest kRedeemsShown, newest first.
std::vector<GiftRecordData> GiftsBlock(Request& request, const Account& account);
std::vector<CashRecordData> CashesBlock(Request& request, const Account& account);

// Books a redeem of any kind for the player who asked, at this moment. Refuses one without a usable e-mail address.
void AddRedeem(Request& request, Redeem redeem);

}  // namespace tarvexo::server
