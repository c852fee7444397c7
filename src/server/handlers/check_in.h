// The daily check-in, one cycle as long as its table, and the daily sign-in, a week that repeats.
#pragma once

#include "game/app/protocol/records/login_records.h"
#include "server/service/request.h"

namespace tarvexo::server {

BasicDailyCheckIn CheckInBlock(const Request& request, const Account& account);
DailySignInConf SignInBlock(Request& request);

}  // namespace tarvexo::server
