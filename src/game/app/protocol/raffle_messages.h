// The raffle messages.
#pragma once

#include <optional>

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/raffle_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

// Sent with null data.
TARVEXO_C2S(C2S_common_raffle_extra_info, std::optional<C2S_common_raffle_extra_info_data>);
// Only the request's data is optional; the answer holds its record by value, so a handler reads
// the members without a null test.
TARVEXO_S2C(S2C_common_raffle_extra_info, S2C_common_raffle_extra_info_data);
TARVEXO_C2S(C2S_common_raffle_history, C2S_common_raffle_history_data);
TARVEXO_S2C(S2C_common_raffle_history, S2C_common_raffle_history_data);
// Buying and taking a free ticket are separate message types with separate data records, so a
// change to the fields of one leaves the other's JSON as it is.
TARVEXO_C2S(C2S_common_raffle_pool_buy_ticket, C2S_common_raffle_pool_buy_ticket_data);
TARVEXO_S2C(S2C_common_raffle_pool_buy_ticket, S2C_common_raffle_pool_buy_ticket_data);
TARVEXO_C2S(C2S_common_raffle_pool_free_ticket, C2S_common_raffle_pool_free_ticket_data);
TARVEXO_S2C(S2C_common_raffle_pool_free_ticket, S2C_common_raffle_pool_free_ticket_data);
TARVEXO_C2S(C2S_get_common_raffle_reward, C2S_get_common_raffle_reward_data);
TARVEXO_S2C(S2C_get_common_raffle_reward, S2C_get_common_raffle_reward_data);

}  // namespace tarvexo
