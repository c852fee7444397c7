// Redeeming diamonds and special coins: the gift catalogue, cash-outs and their history.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/protocol/records/money_records.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

struct C2S_credit2USD_data {
    int credit = 0;
};
TARVEXO_RECORD(C2S_credit2USD_data, (), (credit))

struct S2C_credit2USD_data {
    double USD = 0;
};
TARVEXO_RECORD(S2C_credit2USD_data, (), (USD))

struct C2S_redeem_data {
    int id = 0;
    std::string redeem_email;
    std::optional<std::string> mobile;  // null when not given
};
TARVEXO_RECORD(C2S_redeem_data, (), (id, redeem_email, mobile))

struct S2C_redeem_data {};
TARVEXO_RECORD(S2C_redeem_data, (), ())

struct C2S_redeem_cash_data {
    double amount = 0;  // in local currency
    std::string redeem_email;
    std::optional<std::string> mobile;  // null when not given
    bool USD = false;
    std::string country;
};
TARVEXO_RECORD(C2S_redeem_cash_data, (), (amount, redeem_email, mobile, USD, country))

struct S2C_redeem_cash_data {};
TARVEXO_RECORD(S2C_redeem_cash_data, (), ())

struct C2S_redeem_invite_data {
    int id = 0;
    std::string redeem_email;
};
TARVEXO_RECORD(C2S_redeem_invite_data, (), (id, redeem_email))

struct S2C_redeem_invite_data {};
TARVEXO_RECORD(S2C_redeem_invite_data, (), ())

struct C2S_redeem_spec_coin_data {
    int item_id = 0;
    float amount = 0;
    std::string redeem_email;
    std::optional<std::string> mobile;  // null when not given
    std::string type;
    std::string redeem_type;
    float redeem_amount = 0;
    std::string country;
    // Of a whole-balance cash-out: the id of the debit that the device will send for it, which takes nothing more.
    // Null from a device that does not name it; the debit is then known by its amount.
    std::optional<std::string> debit_id;
};
TARVEXO_RECORD(C2S_redeem_spec_coin_data, (),
               (item_id, amount, redeem_email, mobile, type, redeem_type, redeem_amount, country, debit_id))

struct S2C_redeem_spec_coin_data {};
TARVEXO_RECORD(S2C_redeem_spec_coin_data, (), ())

struct C2S_redeem_history_data {
    std::string type = SpecCoinType::kCashCard;  // empty asks for every kind
};
TARVEXO_RECORD(C2S_redeem_history_data, (), (type))

struct SpecCoinRecordData {
    int time = 0;
    int status = 0;
    float coins = 0;
    double amount = 0;
    float redeem_amount = 0;
    std::string country;
    std::string currency;
    std::string redeem_type;
    int item_id = 0;
};
TARVEXO_RECORD(SpecCoinRecordData, (),
               (time, status, coins, amount, redeem_amount, country, currency, redeem_type, item_id))

struct S2C_redeem_history_data {
    std::string type;
    std::vector<SpecCoinRecordData> records;
};
TARVEXO_RECORD(S2C_redeem_history_data, (), (type, records))

struct C2S_gift_list_data {
    std::string country;
};
TARVEXO_RECORD(C2S_gift_list_data, (), (country))

struct Gifts {
    int id = 0;
    std::string currency;
    std::string type;
    int credit = 0;
    double amount = 0;
    int expire = 0;
    std::string provider;
};
TARVEXO_RECORD(Gifts, (), (id, currency, type, credit, amount, expire, provider))

struct DiamondTypeCardData {
    std::string provider;
    std::vector<Gifts> gifts;
};
TARVEXO_RECORD(DiamondTypeCardData, (), (provider, gifts))

struct S2C_gift_list_data {
    std::vector<DiamondTypeCardData> gift_list;
};
TARVEXO_RECORD(S2C_gift_list_data, (), (gift_list))

struct C2S_gift_country_data {};
TARVEXO_RECORD(C2S_gift_country_data, (), ())

struct S2C_gift_country_data {
    std::vector<std::string> countries;
};
TARVEXO_RECORD(S2C_gift_country_data, (), (countries))

// A `CashRecordData` with its time as text, for display.
struct CashRecordItemData {
    std::string time;
    int status = 0;
    int diamond = 0;
    double USD = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
TARVEXO_RECORD(CashRecordItemData, (), (time, status, diamond, USD, amount, country, currency))

// A `GiftRecordData` with its time as text, for display.
struct GiftRecordItemData {
    std::string id;
    std::string time;
    int status = 0;
    std::string country;
    std::string provider;
    std::string type;
    std::string currency;
    double amount = 0;
    int credit = 0;
};
TARVEXO_RECORD(GiftRecordItemData, (), (id, time, status, country, provider, type, currency, amount, credit))

}  // namespace tarvexo
