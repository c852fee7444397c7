// Invitations, and the commission that a host collects from invited friends. Wherever a record has a `uid` for another
// player, it holds that player's invitation code.
#pragma once

#include <vector>

#include "game/app/protocol/records/info_records.h"
#include "server/service/request.h"

namespace tarvexo::server {

Invite InviteBlock(Request& request, const Account& host);
InviteWakeup WakeUpBlock(Request& request, const Account& host);
// The most rewarding friend first.
std::vector<WakeUpCommission> CommissionsBlock(Request& request, const Account& host);

// The player who asked has earned diamonds, of which their host, if any, is owed a share.
void AccrueCommission(Request& request, int earned);

}  // namespace tarvexo::server
