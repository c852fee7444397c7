// The server's features. Each adds its handlers, one for each message, from the file of its name.
#pragma once

#include "server/service/router.h"

namespace tarvexo::server {

void AddLoginHandlers(Router& router);
void AddInfoHandlers(Router& router);
void AddSessionHandlers(Router& router);
void AddBalanceHandlers(Router& router);
void AddRedeemHandlers(Router& router);
void AddCashCardHandlers(Router& router);
void AddOrderHandlers(Router& router);
void AddInviteHandlers(Router& router);
void AddCommunityHandlers(Router& router);
void AddCheckInHandlers(Router& router);
void AddRaffleHandlers(Router& router);
void AddUnofferedHandlers(Router& router);

}  // namespace tarvexo::server
