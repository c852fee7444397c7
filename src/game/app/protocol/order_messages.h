// The messages of gift-card orders.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/order_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

// Binds the requests that create, fetch and update gift-card orders, and their answers, to their
// data records.
TARVEXO_C2S(C2S_create_order, C2S_create_order_data);
TARVEXO_S2C(S2C_create_order, S2C_create_order_data);
TARVEXO_C2S(C2S_get_order, C2S_get_order_data);
TARVEXO_S2C(S2C_get_order, S2C_get_order_data);
TARVEXO_C2S(C2S_update_order_state, C2S_update_order_state_data);
TARVEXO_S2C(S2C_update_order_state, S2C_update_order_state_data);
// Has no request of the same name, so a handler cannot assume that a call of its own came before
// it.
TARVEXO_S2C(S2C_push_gift_card_info, S2C_push_gift_card_info_data);

}  // namespace tarvexo
