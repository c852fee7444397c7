// Gift-card orders. The client keeps its own order book in the player record and never asks for an order or its code,
// so the server compares that book with its own orders and pushes whatever the client has missed.
#pragma once

#include <cstddef>

#include "server/service/request.h"

namespace tarvexo::server {

inline constexpr const char* kOrderBookKey = "awsOrder";
// The client asks for this counter at game start, which is the first moment at which it can take an order.
inline constexpr const char* kGiftCardCounter = "AWS_Big_Redeem_1";

// What a list of orders holds (the latest), and what one delivery of missed orders pushes at most (the oldest first;
// the client books them, so the next delivery goes on from there). So what they send stays small however many orders a
// player has made.
inline constexpr int kOrdersShown = 100;

// The most orders that an account can hold, and so the longest list of orders that a request may name.
std::size_t MostOrdersHeld(const Tables& tables);

// To be called when a request has stored `book` as the record's order book: read from the request, its cost is the
// request's.
void NoteOrderBook(Request& request, const Json& book);

// Also completes the orders that have been in the waiting line since an earlier day: nobody will confirm those.
void DeliverMissedOrders(Request& request);

}  // namespace tarvexo::server
