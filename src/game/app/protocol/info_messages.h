// The messages that fetch the info blocks and change the personal data.
#pragma once

#include "framework/net/json_proto.h"
#include "game/app/protocol/records/info_records.h"
#include "game/app/protocol/records/ws_net_msg.h"

namespace tarvexo {

struct C2S_info final : C2SJsonProto<C2S_info_data>, InfoFields {
    TARVEXO_MESSAGE(C2S_info)
};
TARVEXO_S2C(S2C_info, S2C_info_data);

struct C2S_set_personal final : C2SJsonProto<C2S_set_personal_data> {
    TARVEXO_MESSAGE(C2S_set_personal)

    void SetData(const Personal& personal) {
        data = {personal.nick, personal.icon, personal.sex, personal.mobile, personal.email, personal.firebase_token};
    }
};
TARVEXO_S2C(S2C_set_personal, Json);

}  // namespace tarvexo
