// The player's stock of props, by kind.
#pragma once

#include <array>

#include "game/app/session/reward_records.h"

namespace tarvexo {

struct PropStock {
    static constexpr GivePorpType kElectricShock = GivePorpType::OneProp;
    static constexpr GivePorpType kSameColorAbsorb = GivePorpType::TwoProp;
    static constexpr GivePorpType kDecompose = GivePorpType::ThreeProp;
    static constexpr std::array kKinds{kElectricShock, kSameColorAbsorb, kDecompose};

    static int Count(GivePorpType kind);
    // Tells the battle screen.
    static void Add(GivePorpType kind, int count);
    static void UseOne(GivePorpType kind);
};

}  // namespace tarvexo
