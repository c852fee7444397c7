// The messages of invitations, friend wake-up, the broadcast bar and the ranking.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/social_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

// Each pair here shares a name after its prefix: the C2S type is what the game sends, the S2C type
// what it reads back.
TARVEXO_C2S(C2S_invited, C2S_invited_data);
TARVEXO_S2C(S2C_invited, S2C_invited_data);
TARVEXO_C2S(C2S_invite_wakeup, C2S_invite_wakeup_data);
TARVEXO_S2C(S2C_invite_wakeup, S2C_invite_wakeup_data);
TARVEXO_C2S(C2S_invite_wakeup_collect, C2S_invite_wakeup_collect_data);
TARVEXO_S2C(S2C_invite_wakeup_collect, S2C_invite_wakeup_collect_data);
TARVEXO_C2S(C2S_broadcast, C2S_broadcast_data);
TARVEXO_S2C(S2C_broadcast, S2C_broadcast_data);

// Has a body of its own because of InitData, which replaces the whole of data in one assignment,
// the score limit first and personalOnly second. It has to run before Send for these values to go
// out.
struct C2S_ranking_v2 final : C2SJsonProto<C2S_ranking_v2_data> {
    TARVEXO_MESSAGE(C2S_ranking_v2)

    void InitData(bool personalOnly) { data = {Rank_V2_Const::max_score, personalOnly}; }
};
TARVEXO_S2C(S2C_ranking_v2, S2C_ranking_v2_data);

}  // namespace tarvexo
