/*
 * Keeps the offer decision in the player record, where undecided turns into active or not offered
 * and then stays, whatever the table says later.
 */
#include "game/reward/cashcard/cash_card_offer.h"

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"

namespace tarvexo {

void CashCardOffer::Decide() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (prefs.ClosePPActive() != kUndecided) return;
    const bool isOffered = NewModelVOStatic::isPaypalNewModelOpen == 1;
    prefs.SetClosePPActive(isOffered ? kActive : kNotOffered);
    if (!isOffered) prefs.SetFirstRedeem(true);
}

bool CashCardOffer::IsRunning() {
    // Settles an undecided record first, so the test below reads a final value.
    Decide();
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    return !prefs.FirstRedeem() && prefs.ClosePPActive() == kActive;
}

}  // namespace tarvexo
