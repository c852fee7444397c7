// The messages that list gifts and redeem diamonds, cash and special coins.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/redeem_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

// Binds each redeem message name to the record it carries, with every request followed by its
// reply. The replies to the four redeem requests carry empty records, so no new balance comes back
// in them.
TARVEXO_C2S(C2S_credit2USD, C2S_credit2USD_data);
TARVEXO_S2C(S2C_credit2USD, S2C_credit2USD_data);
TARVEXO_C2S(C2S_redeem, C2S_redeem_data);
TARVEXO_S2C(S2C_redeem, S2C_redeem_data);
TARVEXO_C2S(C2S_redeem_cash, C2S_redeem_cash_data);
TARVEXO_S2C(S2C_redeem_cash, S2C_redeem_cash_data);
TARVEXO_C2S(C2S_redeem_invite, C2S_redeem_invite_data);
TARVEXO_S2C(S2C_redeem_invite, S2C_redeem_invite_data);
TARVEXO_C2S(C2S_redeem_spec_coin, C2S_redeem_spec_coin_data);
TARVEXO_S2C(S2C_redeem_spec_coin, S2C_redeem_spec_coin_data);
// A request left at its defaults asks for the `kCashCard` kind alone; clear `type` to get every
// kind.
TARVEXO_C2S(C2S_redeem_history, C2S_redeem_history_data);
TARVEXO_S2C(S2C_redeem_history, S2C_redeem_history_data);
TARVEXO_C2S(C2S_gift_list, C2S_gift_list_data);
TARVEXO_S2C(S2C_gift_list, S2C_gift_list_data);
TARVEXO_C2S(C2S_gift_country, C2S_gift_country_data);
TARVEXO_S2C(S2C_gift_country, S2C_gift_country_data);

}  // namespace tarvexo
