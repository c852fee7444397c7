// The info blocks, asked for or pushed.
#pragma once

#include <string>
#include <vector>

#include "game/app/protocol/records/info_records.h"
#include "server/service/request.h"

namespace tarvexo::server {

Basic BasicBlock(Request& request, const Account& account);
Personal PersonalBlock(Request& request, const Account& account);

// Pushes the named blocks (InfoFields) to the player who asked, as they are now.
void PushInfo(Request& request, const std::vector<std::string>& blocks);
// Pushes the blocks that others can change to any player: balances, the gift switch and what concerns their friends.
void PushStanding(Request& request, const Account& account);

}  // namespace tarvexo::server
