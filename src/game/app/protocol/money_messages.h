// The messages that change balances, keep counters and pay rewards.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

// Ties each balance, counter and reward message to the record it carries as data. Where a request
// and its answer share a name, the C2S_ and S2C_ prefixes tell them apart.
TARVEXO_C2S(C2S_update_credit, C2S_update_credit_data);
TARVEXO_S2C(S2C_update_credit, S2C_update_credit_data);
TARVEXO_C2S(C2S_update_usd, C2S_update_usd_data);
TARVEXO_S2C(S2C_update_usd, S2C_update_usd_data);
TARVEXO_C2S(C2S_update_spec_coin, C2S_update_spec_coin_data);
TARVEXO_S2C(S2C_update_spec_coin, S2C_update_spec_coin_data);
// Declared with no S2C_add_counter beside it; the count comes back through C2S_get_counter and its
// answer.
TARVEXO_C2S(C2S_add_counter, C2S_add_counter_data);
TARVEXO_C2S(C2S_get_counter, C2S_get_counter_data);
TARVEXO_S2C(S2C_get_counter, S2C_get_counter_data);
TARVEXO_C2S(C2S_reward, C2S_reward_data);
TARVEXO_S2C(S2C_reward, S2C_reward_data);
TARVEXO_C2S(C2S_reward_control, C2S_reward_control_data);
// This request and the S2C_game_award_times below do not share a name, so they cannot be matched
// by name as the pairs above can.
TARVEXO_C2S(C2S_game_finish, C2S_game_finish_data);
TARVEXO_S2C(S2C_game_award_times, S2C_game_award_times_data);
TARVEXO_C2S(C2S_free_chest, C2S_free_chest_data);
TARVEXO_S2C(S2C_free_chest, S2C_free_chest_data);

}  // namespace tarvexo
