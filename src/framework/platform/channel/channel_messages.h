// The messages that ChannelMgr exchanges with the game server.
#pragma once

#include "framework/net/json_proto.h"
#include "framework/platform/channel/channel_records.h"
#include "runtime/io/json.h"

namespace tarvexo {

TARVEXO_C2S(C2S_push, C2S_push_data);
TARVEXO_C2S(C2S_clear_push, C2S_clear_push_data);
TARVEXO_C2S(C2S_ad_event, C2S_ad_event_data);
TARVEXO_C2S(C2S_adwords, C2S_adwords_data);
TARVEXO_S2C(S2C_push, Json);

}  // namespace tarvexo
