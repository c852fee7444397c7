// The heartbeat, player-record and statistics messages. Those for reminders and advertising belong to the channel.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/session_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

TARVEXO_C2S(C2S_heartbeat, C2S_heartbeat_data);
TARVEXO_S2C(S2C_heartbeat, S2C_heartbeat_data);

// An object of the changed keys and their new values, and RecordBatch::kMember; answered by S2C_preferences.
TARVEXO_C2S(C2S_preferences, Json);
TARVEXO_S2C(S2C_preferences, S2C_preferences_data);

// Never sent; it has the server's envelope despite its name.
TARVEXO_S2C(C2S_get_preference, C2S_get_preference_data);
TARVEXO_S2C(S2C_get_preference, S2C_get_preference_data);
TARVEXO_C2S(C2S_user_status, C2S_user_status_data);
TARVEXO_C2S(C2S_user_event, C2S_user_event_data);
TARVEXO_S2C(S2C_except, Json);

}  // namespace tarvexo
