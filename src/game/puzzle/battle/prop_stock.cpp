/*
 * Routes each prop kind to its count in PreferencesMgr and to its add and use calls on
 * TarvexGlobal, through one table of member pointers that the three PropStock functions share.
 */
#include "game/puzzle/battle/prop_stock.h"

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"

namespace tarvexo {
namespace {

struct StockOperations {
    const int& (PreferencesMgr::*count)() const;
    void (TarvexGlobal::*add)(int);
    void (TarvexGlobal::*use)();
};

const StockOperations& OperationsOf(GivePorpType kind) {
    // The kind's number is the row's index, so the rows must keep the enum's numeric order, and
    // callers must pass a kind numbered 0, 1 or 2.
    static constexpr StockOperations kByKind[] = {
        {&PreferencesMgr::ElectricShockPropCount, &TarvexGlobal::AddElectricShockProp,
         &TarvexGlobal::UseElectricShockProp},
        {&PreferencesMgr::SameColorAbsorbPropCount, &TarvexGlobal::AddSameColorAbsorbProp,
         &TarvexGlobal::UseSameColorAbsorbProp},
        {&PreferencesMgr::DecomposePropCount, &TarvexGlobal::AddDecomposePropCount, &TarvexGlobal::UseDecomposeProp}};
    return kByKind[static_cast<int>(kind)];
}

}  // namespace

int PropStock::Count(GivePorpType kind) {
    return (PreferencesMgr::Instance().*OperationsOf(kind).count)();
}

void PropStock::Add(GivePorpType kind, int count) {
    (TarvexGlobal::Instance().*OperationsOf(kind).add)(count);
}

void PropStock::UseOne(GivePorpType kind) {
    (TarvexGlobal::Instance().*OperationsOf(kind).use)();
}

}  // namespace tarvexo
