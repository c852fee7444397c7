// What the server stores about a player besides the account itself. An `id` of 0 marks a row not yet saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/store/account.h"

namespace tarvexo::server {

// A notification that the player's device asked to be sent.
struct Reminder {
    std::string type;
    std::string title;
    std::string content;
    Timestamp startsAt = 0;
    Timestamp endsAt = 0;
    int interval = 0;
};

// A statistics or advertising report, kept as it was sent.
struct ReportedEvent {
    std::int64_t id = 0;
    AccountId account = 0;
    Timestamp time = 0;
    std::string kind;
    std::string json;
};

struct CreditChange {
    std::int64_t id = 0;
    AccountId account = 0;
    Timestamp time = 0;
    std::string source;
    int change = 0;
    int balance = 0;
};

struct Redeem {
    static constexpr const char* kGift = "gift";          // diamonds for a gift card
    static constexpr const char* kCash = "cash";          // the cash balance
    static constexpr const char* kCashCard = "cashCard";  // the cash-card balance, or a daily cash-out

    std::int64_t id = 0;
    AccountId account = 0;
    std::string kind;
    Timestamp time = 0;
    int item = 0;
    std::string provider;
    std::string country;
    std::string currency;
    double amount = 0;  // what the player gets, in `currency`
    double cost = 0;    // what was taken from the balance that `kind` names
    std::string email;
};

// A gift-card order.
struct Order {
    int id = 0;
    AccountId account = 0;
    Timestamp createdAt = 0;
    int card = 0;  // the `ServerId` of the card's table row
    double amount = 0;
    double cost = 0;
    std::string email;
    // Empty until the order is complete.
    std::string code;
    // Whether the player's record has ever listed it.
    bool booked = false;
    // The day on which the record first showed it in the waiting line.
    std::optional<Day> queuedOn;
};

// The guest entered the host's invitation code.
struct Invitation {
    std::int64_t id = 0;
    AccountId guest = 0;
    AccountId host = 0;
    Timestamp time = 0;
    int hostReward = 0;
    std::int64_t guestEarnings = 0;  // diamonds, on which the host has a commission
    int wakeUpBonus = 0;
    int collected = 0;
    Timestamp wokenAt = 0;
};

struct RaffleRound {
    int id = 0;
    Timestamp firstTicketAt = 0;  // 0 while nobody holds one
    Timestamp revealAt = 0;       // 0 while tickets are on sale
    bool drawn = false;
};

// One player's part in one round.
struct RaffleEntry {
    std::int64_t id = 0;
    int round = 0;
    AccountId account = 0;
    int tickets = 0;
    // Purchases made from each row of the shop.
    int purchases0 = 0;
    int purchases1 = 0;
    int purchases2 = 0;
    int rank = 0;  // 0 until the draw
    bool claimed = false;
};

struct RankedPlayer {
    AccountId id = 0;
    std::string inviteCode;
    std::string nick;
    std::string icon;
    double score = 0;
};

}  // namespace tarvexo::server
