// The login messages.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/login_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

// Binds each login message to the data it carries; S2C_unlogined has no record and hands its
// handler raw Json.
TARVEXO_C2S(C2S_reg_login, C2S_reg_login_data);
TARVEXO_S2C(S2C_reg_login, S2C_reg_login_data);
TARVEXO_S2C(S2C_unlogined, Json);

}  // namespace tarvexo
