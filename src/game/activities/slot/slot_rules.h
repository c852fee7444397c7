// The slot machine's rules: which symbol a table row stops on, how a reel is made up, and how far it travels.
#pragma once

#include <vector>

namespace tarvexo::slot {

inline constexpr int kSymbolCount = 9;

// The symbols that name a prize; the others are lucky signs, whose prize only the row knows.
inline constexpr int kSeven = 1;
inline constexpr int kCashStack = 2;
inline constexpr int kGiftCard = 3;
inline constexpr int kCash = 4;
inline constexpr int kGiftCards = 8;

// A row's `rewardType`; any other value is gift-card value.
inline constexpr int kRewardDiamonds = 1;
inline constexpr int kRewardCashCard = 2;
inline constexpr int kRewardPhone = 3;

// For the first entry of a row's `slotType`. A type without a symbol of its own draws a lucky sign.
int SymbolFor(int slotType);

// The symbols on a reel, from the top, where it stops, to the bottom, where it starts.
std::vector<int> ReelStrip(int symbol);
// How far down the strip moves in a spin.
float ReelTravel(int symbol, float reelHeight);

}  // namespace tarvexo::slot
