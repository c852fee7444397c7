/*
 * Draws a prize with two rolls: one over the weights of the face's table row picks the type, and
 * one within that type's range picks the value. The ranges come from the row for the player's
 * current cash card or gift-card balance.
 */
#include "game/puzzle/flop/flop_rules.h"

#include <numeric>
#include <vector>

#include "game/app/session/common_global.h"
#include "game/app/tables/reward_tables.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/core/zq_tools.h"
#include "runtime/engine/random.h"

namespace tarvexo::FlopRules {
namespace {

// Stands in for any row that would give the phone a chance.
constexpr int kRowWithoutPhone = 5;

// Table rows count from 1, so face 0 reads row 1. A row is used only if its iphone12 weight is 0.
const std::vector<int>& WeightsOf(int face) {
    const auto& table = FlopVOModel::Instance();
    const std::vector<int>& own = table.RequireVO(face + 1).typeWeight;
    return own.at(static_cast<int>(CardType::iphone12)) == 0 ? own : table.RequireVO(kRowWithoutPhone).typeWeight;
}

const GpCardVO& CashCardRow() {
    const GpCardVO* row = GpCardCtrl::Instance().CurLevelConfData();
    // Without a current row the last one serves, so the table must not be empty.
    return row ? *row : GpCardVOModel::Instance().GetList().back();
}

const std::vector<float>& RangeOf(CardType type) {
    switch (type) {
        case CardType::paypal_1:
            return CashCardRow().flopReward1;
        case CardType::paypal_2:
            return CashCardRow().flopReward2;
        case CardType::diamons_1:
            return Everyday().flopReward6;
        default:
            return Everyday().flopReward7;
    }
}

}  // namespace

CardType TypeForRoll(std::span<const int> weights, int roll) {
    // `bound` is a running sum. Weights 10, 20, 30, 40, 0 give bounds 10, 30 and 60: a roll of 35
    // passes the first two and stops at diamons_1, and 75 passes all three.
    int bound = 0;
    for (const CardType type : {CardType::paypal_1, CardType::paypal_2, CardType::diamons_1}) {
        bound += weights[static_cast<int>(type)];
        if (roll <= bound) return type;
    }
    return CardType::diamons_2;
}

FlopPrize DrawPrize(int face) {
    const std::vector<int>& weights = WeightsOf(face);
    const CardType type = TypeForRoll(weights, Random::Range(0, std::reduce(weights.begin(), weights.end())));
    const std::vector<float>& range = RangeOf(type);
    return {type, ZqUtils::RoundToCents(Random::Range(range.at(0), range.at(1)))};
}

const AzCardCountVO& Everyday() {
    const auto& rows = AzCardCountVOModel::Instance().GetList();
    const AzCardCountVO* row = ZqUtils::RowForBalance(rows, &AzCardCountVO::level, CommonGlobal::Instance().AWS());
    return row ? *row : rows.back();
}

}  // namespace tarvexo::FlopRules
