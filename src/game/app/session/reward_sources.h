// What earned a reward: the payloads of the messages that open the three reward popups.
#pragma once

namespace tarvexo {

// The cash-card popup. It also opens without a payload, which is not the same as `slotType2`.
enum class PaypalNumber { slotType2, slotType3, slotType5, chest, ppBlock, moveGiftBox, combo, longTermReward };

// The gift-card popup.
enum class AWSNumber { awsBlock, moveGiftBox, slot4, slot6, card, chest, combo };

// The diamond popup.
enum class DiamonsNumber { Combo, Lihe, DiaBlock, GiftBlock, slotType1, slotType5 };

}  // namespace tarvexo
