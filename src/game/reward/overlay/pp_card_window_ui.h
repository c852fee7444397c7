// The overlay's cash-card window, on "window/ppcard_window". PPCardWindowCtrl decides when it shows and what it pays.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class FieldList;

class PPCardWindowUI final : public Component {
public:
    static void Describe(FieldList& fields);

    void OpenUI();
    void CloseUI();
    void SetPPValue(float amount);
    void SetBtnText(bool isFree);
    // The collect button.
    void Free();
    // The fly-in and the card pictures' flight, at the end of which the window closes. It takes no collect meanwhile.
    void PPCMove();
    // Puts the card pictures back and hides the window.
    void SetActiveGameObjectFalse();

    // It goes by itself after a second.
    void ShowNetworkTip(std::string text);
    void HideNetworkTip();

private:
    void OnCreated() override;
    void PpCtrl();
    void ResetCards();

    std::vector<Handle<SceneObject>> ppcard;
    std::vector<Vec3> pdcardPos;
};

}  // namespace tarvexo
