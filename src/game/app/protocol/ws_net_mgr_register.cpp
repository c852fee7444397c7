/*
 * Enters the game's messages into the WSNetMgr singleton as two lists of types, first those that
 * the game sends and then those that it reads. Declaring a message in one of the included headers
 * does not put it on a list, so a new message needs its name added here as well. The template
 * calls name the types themselves, which is why the headers that declare them are included.
 */
#include "game/app/protocol/ws_net_mgr_register.h"

#include "framework/net/ws_net_mgr.h"
#include "framework/platform/channel/channel_messages.h"
#include "game/app/protocol/activity_messages.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/login_messages.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/order_messages.h"
#include "game/app/protocol/raffle_messages.h"
#include "game/app/protocol/redeem_messages.h"
#include "game/app/protocol/session_messages.h"
#include "game/app/protocol/social_messages.h"

namespace tarvexo {

void WSNetMgrRegister::AutoRegisterProtoType() {
    WSNetMgr& net = WSNetMgr::Instance();
    // Not each request has a reply of the same name below: C2S_adwords, C2S_ad_event,
    // C2S_clear_push, C2S_user_status, C2S_user_event and C2S_add_counter have none.
    net.RegisterProtoTypes<
        C2S_reg_login, C2S_heartbeat, C2S_preferences, C2S_adwords, C2S_ad_event, C2S_push, C2S_set_personal,
        C2S_update_credit, C2S_invited, C2S_info, C2S_invite_wakeup, C2S_invite_wakeup_collect, C2S_daily_check_in,
        C2S_gift_list, C2S_credit2USD, C2S_redeem, C2S_redeem_cash, C2S_broadcast, C2S_ranking_v2,
        C2S_common_raffle_history, C2S_common_raffle_pool_buy_ticket, C2S_common_raffle_pool_free_ticket,
        C2S_get_common_raffle_reward, C2S_common_raffle_extra_info, C2S_clear_push, C2S_update_spec_coin,
        C2S_user_status, C2S_user_event, C2S_redeem_history, C2S_get_counter, C2S_redeem_spec_coin, C2S_add_counter,
        C2S_redeem_invite, C2S_create_order, C2S_get_order, C2S_update_order_state>();
    // S2C_except and S2C_push_gift_card_info answer no request of the same name above.
    net.RegisterProtoTypes<
        S2C_reg_login, S2C_heartbeat, S2C_push, S2C_set_personal, S2C_update_credit, S2C_except, S2C_invited, S2C_info,
        S2C_invite_wakeup, S2C_invite_wakeup_collect, S2C_daily_check_in, S2C_gift_list, S2C_credit2USD, S2C_redeem,
        S2C_redeem_cash, S2C_broadcast, S2C_ranking_v2, S2C_common_raffle_history, S2C_common_raffle_pool_buy_ticket,
        S2C_common_raffle_pool_free_ticket, S2C_get_common_raffle_reward, S2C_common_raffle_extra_info,
        S2C_update_spec_coin, S2C_get_counter, S2C_redeem_spec_coin, S2C_redeem_history, S2C_redeem_invite,
        S2C_create_order, S2C_get_order, S2C_push_gift_card_info, S2C_update_order_state, S2C_preferences>();
}

}  // namespace tarvexo
