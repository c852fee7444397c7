#include "game/activities/slot/slot_rules.h"

#include <array>

#include "runtime/engine/random.h"

namespace tarvexo::slot {
namespace {

constexpr std::array kLuckySigns{kSeven, 5, 6, 7, 9};
constexpr int kFullTurns = 3;

// A cell of the layout is lower than the reel by the first, and as high as the two together.
constexpr float kReelSurplus = 164;
constexpr float kStopShort = 10;

int CellCount(int symbol) {
    return symbol + kFullTurns * kSymbolCount;
}

}  // namespace

int SymbolFor(int slotType) {
    switch (slotType) {
        case 1:
        case 6:
            return kGiftCards;
        case 2:
            return kCash;
        case 3:
            return kCashStack;
        case 4:
            return kGiftCard;
        default:
            return kLuckySigns.at(Random::Range(0, static_cast<int>(kLuckySigns.size())));
    }
}

std::vector<int> ReelStrip(int symbol) {
    std::vector<int> strip;
    for (int below = CellCount(symbol) - 1; below >= 0; --below) strip.push_back(below % kSymbolCount + 1);
    return strip;
}

float ReelTravel(int symbol, float reelHeight) {
    const auto cells = static_cast<float>(CellCount(symbol));
    return reelHeight * (cells - 1) - kReelSurplus * cells - kStopShort;
}

}  // namespace tarvexo::slot
