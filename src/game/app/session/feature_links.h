// Everything that the application layer needs of the features above it. launcher/link_features.cpp fills it in; a
// link that is not set does nothing and answers false, zero or empty.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class Label;
class Widget;
struct ZQTaskVO;

// Where a reward flies to, which counter counts it, and what is lifted above the animation meanwhile.
struct FlyInAnchor {
    glm::vec3 position{0};
    Handle<Label> text{};
    Handle<Widget> object{};
};

struct FeatureLinks {
    // The board. The three questions are also asked when no game is running, and the answer then is false.
    // Quiet: nothing falls, no full row waits, it is the player's turn and no block is being moved.
    static inline Delegate<bool()> isBoardQuiet;
    // It is the player's turn and the world allows a prop.
    static inline Delegate<bool()> canUseProp;
    static inline Delegate<bool()> hasCommonBlock;

    // The game that is being played or has just ended.
    static inline Delegate<int()> battleStage;
    static inline Delegate<int()> battleScore;
    static inline Delegate<FlyInAnchor()> battleDiamondAnchor;
    // Raises the highest stage reached to 1 when it is 0.
    static inline Action initBattleMaxLevel;

    // The cash-card and gift-card engines pay an amount.
    static inline Delegate<void(float)> payCashCard;
    static inline Delegate<void(float)> payGiftCard;
    // The reward layer's idea of the player's country.
    static inline Delegate<std::string()> ipCountry;
    // The 3-2-1 overlay that ends in an interstitial.
    static inline Action startInterstitialCountdown;

    // The tasks and achievements on show.
    static inline Delegate<std::vector<const ZQTaskVO*>()> currentTasks;
};

}  // namespace tarvexo
