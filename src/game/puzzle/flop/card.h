// The panel of the flop-card game. Each time it is activated it deals four prizes, shows them, turns them face down
// and shuffles them. The CardCtrl on each back does the opening.
#pragma once

#include <array>
#include <string>

#include "game/puzzle/flop/flop_rules.h"
#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Card final : public Component {
public:
    // A card that is turned this way cannot be seen.
    static constexpr Vec3 kEdgeOn{0, 90, 0};
    static constexpr Vec3 kFlat{0, 0, 0};
    static constexpr float kTurnSeconds = 0.2f;

    SceneObject& Backs() const;
    SceneObject& Faces() const;
    // The n-th card opened wins the n-th prize, wherever it lies.
    FlopPrize NextPrize() const;

    void ShowFace(int face, const FlopPrize& prize, std::string text) const;
    // From the second card on, the backs say that opening takes a video.
    void ShowBacks(bool needVideo) const;
    void ShowProgress(int opened) const;
    // Deactivates the panel, with every card where the next deal expects it.
    void PutAway();

    // From the tap on a card until its prize has arrived. Nothing else may be tapped meanwhile.
    bool isOpening = false;

private:
    void OnEnabled() override;
    void Deal();
    void Shuffle(int index);

    std::array<CardType, FlopRules::kCards> types_{};  // their values are in CommonGlobal
};

}  // namespace tarvexo
