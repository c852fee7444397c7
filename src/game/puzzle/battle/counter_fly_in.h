// Flies a reward to the battle screen's counter for it, counting up from the present balance. It pays nothing.
#pragma once

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

struct CounterFlyIn {
    static void Diamonds(int amount, Action onArrival);
    static void GiftCard(float amount, Action onArrival);
    static void CashCard(float amount, Action onArrival);
};

}  // namespace tarvexo
