// A prize of a cash card or a gift card that shows before its fly-in ends. The card's engine keeps the credit in the
// outbox from now on; it leaves when the caller releases `into` (PreferencesMgr::Releasing) and pays the prize.
#pragma once

namespace tarvexo {

enum class RewardType;
class ReservedChanges;

// `card` is RewardType::aws for the gift card, and the cash card otherwise.
void ReserveCardPrize(RewardType card, float dollars, ReservedChanges& into);

}  // namespace tarvexo
