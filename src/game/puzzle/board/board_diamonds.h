// The diamonds that diamond blocks pay, and the figure that the battle screen's counter shows meanwhile.
#pragma once

namespace tarvexo {

struct BoardDiamonds {
    // Flies them to the battle screen's counter and pays them when they arrive. Nothing happens for 0.
    static void Pay(int diamonds);

    // What fly-ins count up from: the balance when the game began, plus every payout since.
    static inline int UIDiamonds = 0;
};

}  // namespace tarvexo
