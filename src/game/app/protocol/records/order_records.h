// Gift-card orders, from their creation to their code.
#pragma once

#include <string>
#include <vector>

#include "runtime/io/json_record.h"

namespace tarvexo {

// Carries a gift-card order through three exchanges: creating it, reading it back, and changing
// the state of one or more orders at once. The reply to a creation holds no order id, so the id
// has to come from a `GiftOrderData`, either in the list that answers a query or in the server's
// push. Queries and state updates then name the order by that id.
struct C2S_create_order_data {
    int gift_conf_id = 0;
    std::string type;
    std::string currency;
    // A float keeps about seven significant digits and few decimals exactly: 9.99 is held as
    // roughly 9.9899998, so compare amounts with a tolerance.
    float amount = 0;
    std::string redeem_email;
    float cost = 0;
    std::string cost_type;
};
TARVEXO_RECORD(C2S_create_order_data, (), (gift_conf_id, type, currency, amount, redeem_email, cost, cost_type))

// `err` is the order's own refusal, apart from the envelope's.
struct S2C_create_order_data {
    int status = 0;
    std::string err;
};
TARVEXO_RECORD(S2C_create_order_data, (), (status, err))

struct GiftOrderData {
    int id = 0;
    std::string type;
    std::string currency;
    float amount = 0;
    float cost = 0;
    std::string cost_type;
    std::string state;
    int gift_conf_id = 0;
    std::string gift_code;  // empty until the order is complete
    std::string create_time;
};
TARVEXO_RECORD(GiftOrderData, (),
               (id, type, currency, amount, cost, cost_type, state, gift_conf_id, gift_code, create_time))

using S2C_push_gift_card_info_data = GiftOrderData;

struct C2S_get_order_data {
    int id = 0;
    std::string type;
    std::string state;
    int gift_conf_id = 0;
    int all = 0;
};
TARVEXO_RECORD(C2S_get_order_data, (), (id, type, state, gift_conf_id, all))

struct S2C_get_order_data {
    int status = 0;
    std::string err;
    std::vector<GiftOrderData> order_list;
};
TARVEXO_RECORD(S2C_get_order_data, (), (status, err, order_list))

struct C2S_order_update_data {
    int id = 0;
    std::string state;
};
TARVEXO_RECORD(C2S_order_update_data, (), (id, state))

struct C2S_update_order_state_data {
    // Holds pairs of id and state, not bare ids, so one request can move several orders to
    // different states.
    std::vector<C2S_order_update_data> id_list;
};
TARVEXO_RECORD(C2S_update_order_state_data, (), (id_list))

struct S2C_order_update_data {
    int id = 0;
    std::string err;
};
TARVEXO_RECORD(S2C_order_update_data, (), (id, err))

struct S2C_update_order_state_data {
    // Each result names its order again, so an error can be matched by id and one order can be
    // refused by itself.
    std::vector<S2C_order_update_data> id_list;
};
TARVEXO_RECORD(S2C_update_order_state_data, (), (id_list))

}  // namespace tarvexo
