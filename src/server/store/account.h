// One player as the server knows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvexo::server {

// Numbers the accounts of one database from 1. It never leaves the server.
using AccountId = std::int64_t;
// Unix seconds.
using Timestamp = std::int64_t;
// Calendar days since 1970-01-01 in the server's time zone.
using Day = std::int64_t;

struct Account {
    AccountId id = 0;
    // The credential: sent to its owner alone and never logged.
    std::string uid;
    // The public name, by which other players know this one.
    std::string inviteCode;

    Timestamp registeredAt = 0;
    Timestamp lastSeenAt = 0;
    int loginCount = 0;
    int loginDays = 0;
    Day lastLoginDay = 0;
    // Empty follows the server's default.
    std::optional<bool> giftSwitch;

    int credit = 0;        // diamonds
    double usd = 0;        // cash
    double cashCard = 0;   // the special coin "PP"
    double cashPiece = 0;  // "CASH_P"
    double giftCard = 0;   // "AWS"

    std::string nick;
    std::string icon;
    std::string sex;
    std::string mobile;
    std::string email;
    std::string redeemEmail;
    std::string messagingToken;

    int checkIns = 0;
    Day lastCheckInDay = 0;
    int signIns = 0;
    Day lastSignInDay = 0;
    Timestamp lastVideoTicketAt = 0;

    const std::string& DisplayName() const { return nick.empty() ? inviteCode : nick; }

    bool operator==(const Account&) const = default;
};

}  // namespace tarvexo::server
