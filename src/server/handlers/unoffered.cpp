// Messages of the protocol that the game never sends. The login offers none of their features, so each is refused.
#include "server/handlers/handlers.h"

namespace tarvexo::server {
namespace {

void RefuseUnoffered(Request&) {
    throw Refusal("Not offered by this server");
}

}  // namespace

void AddUnofferedHandlers(Router& router) {
    for (const char* name : {WSNetMsg::C2S_redeem_invite, WSNetMsg::C2S_lucky_spin, WSNetMsg::C2S_reward,
                             WSNetMsg::C2S_free_chest, WSNetMsg::C2S_app_promo_task}) {
        router.Answer(name, &RefuseUnoffered);
    }
    router.Accept(WSNetMsg::C2S_game_finish, &RefuseUnoffered);
    router.Accept(WSNetMsg::C2S_reward_control, &RefuseUnoffered);
}

}  // namespace tarvexo::server
