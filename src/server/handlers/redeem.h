// Diamonds for gift cards or cash, and cash-outs of the cash balance.
#pragma once

#include <vector>

#include "game/app/protocol/records/info_records.h"
#include "server/service/request.h"

namespace tarvexo::server {

// Newest first.
std::vector<GiftRecordData> GiftsBlock(Request& request, const Account& account);
std::vector<CashRecordData> CashesBlock(Request& request, const Account& account);

// Books a redeem of any kind for the player who asked, at this moment. Refuses one without a usable e-mail address.
void AddRedeem(Request& request, Redeem redeem);

}  // namespace tarvexo::server
