#include "server/handlers/order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "game/app/protocol/records/money_records.h"
#include "game/app/protocol/records/order_records.h"
#include "runtime/io/date_time.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

constexpr const char* kCreated = "created";
constexpr const char* kConfirmed = "confirmed";
// The `status` of an order book's row in the waiting line.
constexpr int kRowInQueue = 3;
constexpr std::size_t kCodeGroupLength = 4;

GiftOrderData Describe(const Order& order) {
    const DateTime created = DateTime::UtcFromUnix(static_cast<double>(order.createdAt));
    return {.id = order.id,
            .type = SpecCoinType::kGiftCard,
            .currency = kHomeCurrencyCode,
            .amount = static_cast<float>(order.amount),
            .cost = static_cast<float>(order.cost),
            .cost_type = SpecCoinType::kGiftCard,
            .state = order.code.empty() ? kCreated : kConfirmed,
            .gift_conf_id = order.card,
            .gift_code = order.code,
            .create_time = created.ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")};
}

void PushOrder(Request& request, const Order& order) {
    request.Push(WSNetMsg::S2C_push_gift_card_info, Describe(order));
}

void Complete(Request& request, Order& order) {
    if (!order.code.empty()) return;
    std::mt19937_64 random = request.Random(Purpose::GiftCode, order.id);
    order.code = kGiftCodePrefix + RandomCode(random, kCodeGroupLength);
    order.code += "-" + RandomCode(random, kCodeGroupLength);
    request.store.Save(order);
}

// What the server reads of the record's order book: the row of each order that it lists, the first row of an order
// counting. The book is the client's, so it may hold anything, and only the members below are looked at, so that a deep
// book costs little to read.
class OrderBook {
public:
    // The first `rows` rows of the book as the record holds it.
    OrderBook(Request& request, std::size_t rows)
        : rows_(Json::ParseItems(request.store.RecordText(request.player.id, kOrderBookKey), kMembers, rows)) {
        Index();
    }

    // A book as a request writes it, every row; as its text, as a record batch brings it, it is read as the stored
    // one is.
    explicit OrderBook(const Json& book) {
        if (book.IsSerialised()) {
            rows_ = Json::ParseItems(book.Dump(), kMembers, std::numeric_limits<std::size_t>::max());
            Index();
            return;
        }
        if (!book.IsArray()) return;
        for (const Json& row : book.AsArray()) {
            Json picked;
            for (const std::string_view member : kMembers) {
                const Json* value = row.Find(member);
                if (value && !value->IsArray() && !value->IsObject()) picked[member] = *value;
            }
            rows_.Push(std::move(picked));
        }
        Index();
    }

    // Null when the book does not list the order.
    const Json* RowOf(int order) const {
        const auto row = rowsByOrder_.find(order);
        return row == rowsByOrder_.end() ? nullptr : &rows_[row->second];
    }

    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const auto& [order, row] : rowsByOrder_) orders.push_back(order);
        return orders;
    }

private:
    static constexpr std::string_view kMembers[] = {"iid", "status", "gift_code"};

    void Index() {
        if (!rows_.IsArray()) return;
        for (std::size_t i = 0; i < rows_.Size(); ++i) {
            const Json* id = rows_[i].Find("iid");
            if (!id || !id->IsNumber()) continue;
            const double value = id->AsDouble();
            if (value < 1 || value > std::numeric_limits<int>::max() || value != std::floor(value)) continue;
            rowsByOrder_.try_emplace(static_cast<int>(value), i);
        }
    }

    Json rows_ = Json::Array{};
    std::map<int, std::size_t> rowsByOrder_;
};

bool IsDailyAmount(const Tables& tables, float dollars) {
    return std::ranges::any_of(tables.dailyDollars, [&](const auto& day) { return day.second == dollars; });
}

// A daily card is free once for each table row that lists it; the first offer has a row of its own.
void RequireOffered(Request& request, const C2S_create_order_data& data) {
    const Tables& tables = request.tables;
    const auto rows = std::ranges::count_if(tables.giftCards, [&](const Tables::GiftCard& card) {
        return card.serverId == data.gift_conf_id && card.dollars == data.amount;
    });
    Require(rows > 0 && data.type == SpecCoinType::kGiftCard && data.cost_type == SpecCoinType::kGiftCard,
            "This card is not offered");
    if (data.cost == data.amount) return;
    Require(data.cost == 0 && IsDailyAmount(tables, data.amount), "Invalid amount");
    Require(request.store.FreeOrderCount(request.player.id, data.gift_conf_id) < rows, "Already redeemed");
}

void CreateOrder(Request& request, const C2S_create_order_data& data) {
    request.RequireGiftSwitch();
    RequireEmail(data.redeem_email);
    RequireOffered(request, data);

    Order order{.account = request.player.id,
                .createdAt = request.now,
                .card = data.gift_conf_id,
                .amount = ToDollars(data.amount),
                .cost = ToDollars(data.cost),
                .email = data.redeem_email};
    request.store.Save(order);
    request.player.redeemEmail = data.redeem_email;
    request.Reply(S2C_create_order_data{});
    SpendSpecCoin(request, data.cost_type, data.cost);
    PushOrder(request, order);
}

void ListOrders(Request& request, const C2S_get_order_data& data) {
    const auto matches = [](const auto& wanted, const auto& value) {
        return wanted == std::decay_t<decltype(wanted)>{} || wanted == value;
    };
    S2C_get_order_data reply;
    for (const Order& stored : request.store.LatestOrders(request.player.id, kOrdersShown)) {
        const GiftOrderData order = Describe(stored);
        if (data.all != 0 || (matches(data.id, order.id) && matches(data.type, order.type) &&
                              matches(data.state, order.state) && matches(data.gift_conf_id, order.gift_conf_id))) {
            reply.order_list.push_back(order);
        }
    }
    request.Reply(reply);
}

}  // namespace

// The paid ones kept, and a free one for each row of the tables.
std::size_t MostOrdersHeld(const Tables& tables) {
    return static_cast<std::size_t>(Store::kOrdersKept) + tables.giftCards.size();
}

namespace {

void ReadNothing(Json&) {}

// The client repeats a confirmation each time it shows the order, so a second one only sends the same code again.
// A request costs what its distinct orders cost: each id is read and answered once, whatever the list repeats, and a
// list longer than an account can hold orders is refused from its length, counted before its entries are built
// (ReadNothing).
void ConfirmOrders(Request& request, const Json& json) {
    const std::size_t most = MostOrdersHeld(request.tables);
    Json read = json;
    Json& list = read["id_list"];
    if (list.IsSerialised()) Require(Json::ParseItems(list.Dump(), {}, most + 1).Size() <= most, "Too many orders");
    Router::Build(list);
    const auto data = Router::Decode<C2S_update_order_state_data>(read);
    std::map<int, std::string> states;  // the first state that the list gives each id
    std::vector<int> ids;               // in the list's order, each once
    for (const C2S_order_update_data& update : data.id_list) {
        if (states.try_emplace(update.id, update.state).second) ids.push_back(update.id);
    }
    std::vector<Order> orders = request.store.OrdersAmong(request.player.id, ids);
    std::map<int, Order*> byId;
    for (Order& order : orders) byId[order.id] = &order;
    S2C_update_order_state_data reply;
    std::vector<const Order*> confirmed;
    for (const int id : ids) {
        const auto order = byId.find(id);
        if (order == byId.end() || states[id] != kConfirmed) {
            reply.id_list.push_back({id, order == byId.end() ? "Unknown order" : "Unknown state"});
            continue;
        }
        Complete(request, *order->second);
        confirmed.push_back(order->second);
        reply.id_list.push_back({id, ""});
    }
    request.Reply(reply);
    std::ranges::sort(confirmed, {}, &Order::id);
    for (const Order* order : confirmed) PushOrder(request, *order);
}

}  // namespace

void NoteOrderBook(Request& request, const Json& written) {
    const OrderBook book(written);
    for (Order& order : request.store.OrdersAmong(request.player.id, book.Orders())) {
        const bool queued = (*book.RowOf(order.id))["status"] == Json(kRowInQueue);
        if (order.booked && (order.queuedOn || !queued)) continue;
        order.booked = true;
        if (!order.queuedOn && queued) order.queuedOn = request.today;
        request.store.Save(order);
    }
}

void DeliverMissedOrders(Request& request) {
    // The game's book lists each order once, so that its rows past as many as the account has orders list none that
    // the rows before them do not, unless the book is not the game's: what a delivery reads is bounded by the orders
    // kept, whatever the book holds. A book written counts whole (NoteOrderBook).
    const OrderBook book(request, static_cast<std::size_t>(request.store.OrderCount(request.player.id)) + kOrdersShown);
    // Those that the book lists, and the oldest that it has never listed, enough of them that the pushes below reach
    // their bound whichever of them the book lists too.
    const std::vector<int> listed = book.Orders();
    std::vector<Order> orders = request.store.OrdersAmong(request.player.id, listed);
    for (Order& order : request.store.UnbookedOrders(request.player.id, kOrdersShown + std::ssize(listed))) {
        if (!book.RowOf(order.id)) orders.push_back(std::move(order));
    }
    std::ranges::sort(orders, {}, &Order::id);

    int pushesLeft = kOrdersShown;
    const auto push = [&](const Order& order) {
        if (pushesLeft-- > 0) PushOrder(request, order);
    };
    for (Order& order : orders) {
        const Json* row = book.RowOf(order.id);
        if (!row) {
            // One that was booked and is gone has failed on the client, and must not come back.
            if (!order.booked) push(order);
            continue;
        }
        if (order.queuedOn && *order.queuedOn < request.today) Complete(request, order);
        if (!order.code.empty() && (*row)["gift_code"] != Json(order.code)) push(order);
    }
}

void AddOrderHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_create_order, &CreateOrder);
    router.Answer(WSNetMsg::C2S_get_order, &ListOrders);
    router.Answer(WSNetMsg::C2S_update_order_state, &ConfirmOrders, Access::LoggedIn, &ReadNothing);
}

}  // namespace tarvexo::server
