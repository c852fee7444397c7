/*
 * Adds the check-in, chest, spin and similar reward messages to the same WSNetMgr singleton that
 * the main list fills, requests first and replies second.
 */
#include "game/app/protocol/zq_net_register.h"

#include "framework/net/ws_net_mgr.h"
#include "game/app/protocol/activity_messages.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/redeem_messages.h"

namespace tarvexo {

void ZQNetRegister::RegisterProtoType() {
    WSNetMgr& net = WSNetMgr::Instance();
    net.RegisterProtoTypes<C2S_lucky_spin, C2S_game_finish, C2S_reward_control, C2S_reward, C2S_free_chest,
                           C2S_daily_sign_in, C2S_gift_country, C2S_app_promo_task>();
    // S2C_game_award_times has no request of its name, and C2S_game_finish and C2S_reward_control
    // have no reply of theirs.
    net.RegisterProtoTypes<S2C_lucky_spin, S2C_reward, S2C_free_chest, S2C_daily_sign_in, S2C_gift_country,
                           S2C_game_award_times, S2C_app_promo_task>();
}

}  // namespace tarvexo
