// The messages of the check-in, the sign-in, the lucky spin and the app-promotion tasks.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/activity_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

TARVEXO_C2S(C2S_daily_check_in, C2S_daily_check_in_data);
TARVEXO_S2C(S2C_daily_check_in, S2C_daily_check_in_data);
TARVEXO_C2S(C2S_daily_sign_in, C2S_daily_sign_in_data);
TARVEXO_S2C(S2C_daily_sign_in, S2C_daily_sign_in_data);
TARVEXO_C2S(C2S_lucky_spin, C2S_lucky_spin_data);
TARVEXO_S2C(S2C_lucky_spin, S2C_lucky_spin_data);
TARVEXO_C2S(C2S_app_promo_task, C2S_app_promo_task_data);
TARVEXO_S2C(S2C_app_promo_task, S2C_app_promo_task_data);

}  // namespace tarvexo
