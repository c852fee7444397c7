// Every change of a balance goes through here, and is refused when it would overdraw or overflow it.
#pragma once

#include <cstdint>
#include <string>

#include "server/service/request.h"

namespace tarvexo::server {

// Changes the diamonds and notes the change under `source`.
void ChangeCredit(Request& request, Account& account, std::int64_t change, const std::string& source);
void PushCredit(Request& request, const Account& account);

// An amount from the wire by its shortest digits, so that 1234.56 is not taken for 1234.56005859375.
double ToDollars(float amount);
// For the balances held in dollars. Spending what the client was told it has leaves exactly 0.
void ChangeDollars(double& balance, double change);

// True for the balance changes that may carry marks (C2S_update_credit_data::marks).
bool IsBalanceChange(const std::string& name);
// The states of the marks of a change's `data` (MarkStates) as the player's record holds them now, for the answer to
// it.
Json MarkStatesOf(Request& request, const Json& data);

// Debits a special coin (SpecCoinType) of the player who asked and pushes its new balance.
void SpendSpecCoin(Request& request, const std::string& type, float amount);
// Pushes a special coin's balance unchanged, to a client that may have missed its last change.
void PushSpecCoin(Request& request, const std::string& type);

}  // namespace tarvexo::server
