// One skin as the skin screen lists it; also the payload of MainUI_ChangeSkin.
#pragma once

#include <string>

namespace tarvexo {

struct SkinItemData {
    static constexpr int kSquare = 1;
    static constexpr int kDog = 2;
    static constexpr int kCake = 3;

    static constexpr bool IsSkin(int id) { return id >= kSquare && id <= kCake; }

    int id = 0;
    int level = 0;        // the player level that unlocks it
    int diamond = 0;      // its price
    bool isLock = false;  // true when the player OWNS it
    std::string icon{};   // an item of G102_skin
};

}  // namespace tarvexo
