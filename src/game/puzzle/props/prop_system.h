// Carries out the three props: flies the icon, changes the board and hands over to the score step. A request is
// ignored unless the world allows a prop. The battle screen keeps the stock.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/puzzle/world/board_system.h"

namespace tarvexo {

class PropSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    // `icon` is the skin's number for the prop.
    void ElectricShockProp(int icon);
    void SameColorAbsorb(const AbsorbRequest& request);
    void DecomposeBlock(int icon);

    // Drops the prop under way, with its icons.
    void Cancel();

private:
    struct Blow {
        Handle<BlockEntity> target;
        BoardLayout pieces;
    };

    bool Begin(const char* sound);
    SceneObject& SpawnIcon(const std::string& pathPrefix, int icon);
    void Finish();

    void TimerRemoveElectricShockGo();
    void SwingAtNextTarget();
    void Hit();

    std::vector<Handle<SceneObject>> icons_;
    std::vector<Handle<BlockEntity>> absorbed_;
    // The hammer's targets in the order it strikes them.
    std::deque<Blow> DecomposeEntities;
    float hammerLift_ = 0;
};

}  // namespace tarvexo
