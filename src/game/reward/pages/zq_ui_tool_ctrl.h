// Opens the reward layer's pages: templates placed under one root above the toolkit's screens, a later one on top.
// A page closes by being destroyed. Its start hook runs in the frame after it was opened.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/app/base_ctrl.h"
#include "game/reward/pages/zq_prefab_path_const.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

class ZqUIToolCtrl final : public BaseCtrl {
public:
    // The balance, in dollars, from which OpenRedeemPage lets the player through.
    static constexpr float kRedeemGateBalance = 100;
    // As a custom reward: the reward page draws the amount.
    static constexpr float kDrawnReward = -1;

    // Throws when there is none.
    static ZqUIToolCtrl& Instance() { return *instance; }

    static void InitZqRootUI(SceneObject& canvas);
    // The root of the pages, or null.
    static SceneObject* GetZqCanvas() { return zqCanvas.Get(); }

    // Null, with an error logged, when the page cannot be made. `closeCallback` runs when it is destroyed.
    SceneObject* OpenPrefab(std::string_view prefabPath, Action closeCallback = {});
    // The same, giving the page's component.
    template <class Page>
    Page* Open(std::string_view prefabPath) {
        const SceneObject* page = OpenPrefab(prefabPath);
        return page ? page->GetComponent<Page>() : nullptr;
    }

    // The cash-card redeem page, or below the gate's balance the dialog that says so.
    void OpenRedeemPage();
    void OpenGpCardRedeem();
    // If the page does not open, the toolkit's input is switched back on.
    void OpenPpCardRedeem();
    void OpenPpCardRewardPage(const std::string& placement, float customReward = kDrawnReward);

    void ShowTestBanner();
    void HideTestBanner();
    void ShowTestInterstitial(Action closeCallback);

private:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void CloseAllPages();

    static inline Handle<ZqUIToolCtrl> instance;
    // Outlives the controller, which a restart of the application makes anew.
    static inline Handle<SceneObject> zqCanvas;
};

}  // namespace tarvexo
