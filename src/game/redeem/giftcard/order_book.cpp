/*
 * Builds gift-card orders and edits the list of them that the player record holds. Add and Remove
 * change that list in place and then save it, whereas Find only hands out a pointer, so a change
 * made through it is not stored until Save runs. Find and Remove recognise an order by three
 * fields together, so a copy finds its row as long as those stay unchanged.
 */
#include "game/redeem/giftcard/order_book.h"

#include <algorithm>

#include "framework/core/timer/date_time_mgr.h"
#include "game/app/prefs/preferences_mgr.h"

namespace tarvexo {
namespace {

constexpr int kStoredOrderType = 1;

}  // namespace

RedeemMainItemData OrderBook::NewOrder(int cardId, double reward, bool isServerOrder) {
    RedeemMainItemData order;
    order.id = cardId;
    order.time = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp());
    order.type = kStoredOrderType;
    order.reward = reward;
    order.status = OrderStatus::kProcessing;
    order.isOrder = isServerOrder;
    return order;
}

// NewOrder leaves `iid` alone, so until it is set the card and the second of creation tell orders
// apart.
bool OrderBook::IsSameOrder(const RedeemMainItemData& a, const RedeemMainItemData& b) {
    return a.iid == b.iid && a.id == b.id && a.time == b.time;
}

RedeemMainItemData* OrderBook::Find(const RedeemMainItemData& order) {
    auto& book = PreferencesMgr::Instance().AwsOrder();
    const auto row = std::ranges::find_if(book, [&](const auto& stored) { return IsSameOrder(stored, order); });
    return row == book.end() ? nullptr : &*row;
}

void OrderBook::Add(const RedeemMainItemData& order) {
    PreferencesMgr::Instance().AwsOrder().push_back(order);
    Save();
}

void OrderBook::AddLocal(const RedeemMainItemData& order) {
    Add(order);
    PreferencesMgr::Instance().ImmediatelySendSave();
}

void OrderBook::Remove(const RedeemMainItemData& order) {
    auto& book = PreferencesMgr::Instance().AwsOrder();
    // The pointer difference turns the row back into an index for erase; an order that is not in
    // the book removes nothing.
    if (const RedeemMainItemData* row = Find(order)) book.erase(book.begin() + (row - book.data()));
    Save();
}

void OrderBook::Save() {
    PreferencesMgr::Instance().SaveAwsOrder();
}

}  // namespace tarvexo
