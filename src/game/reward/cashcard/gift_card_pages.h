// The page that offers one cash-card reward, free or for a video, and pays it at most once.
#pragma once

#include <string>

#include "game/reward/pages/base_page.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"

namespace tarvexo {

class GiftCardRewardPrefab final : public BaseDialog {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    void OnDestroyed() override;
    bool IsCustomReward() const { return CustomReward >= 0; }

    // Both are read when the page starts.
    std::string OutputPlacement;
    float CustomReward = ZqUIToolCtrl::kDrawnReward;

private:
    void OnCollectBtnClick();
    void OnVideoResult(bool watched);
    void Pay();
    void PlayCollectAni(Action onFinished);

    Handle<SceneObject> giftCardBtn;
    Handle<CanvasText> rewardText;
    Handle<CanvasButton> collectBtn;
    Handle<CanvasImage> rewardTypeImg;
    Handle<CanvasText> titleText;
    Handle<CanvasText> desText;
    Handle<CanvasText> btnText;
    TemplatePtr ppAniPrefab;
    float shownReward_ = 0;
};

}  // namespace tarvexo
