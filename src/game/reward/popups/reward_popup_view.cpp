#include "game/reward/popups/reward_popup_view.h"

#include "game/app/loading/main_scene.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr float kBarSeconds = 1;
constexpr float kFreeLabelShift = -45;
constexpr Vec3 kRainPosition{355, 0, 0};
constexpr Vec3 kRainScale{80, 80, 1};

}  // namespace

void RedeemProgress::Show(float balance, float target) const {
    if (target == 0) return;
    ShowTip(balance, target);
    targetText->SetText(Format("${0}", target));
    bar->SetMax(target);
    bar->SetValue(balance);
}

void RedeemProgress::Advance(float balance, float target) const {
    bar->TweenValue(balance, kBarSeconds);
    if (target != 0) ShowTip(balance, target);
}

void RedeemProgress::ShowTip(float balance, float target) const {
    if (balance <= target)
        return tipText->SetText(Format("Collect more ${0:0.00} to redeem gift card.", target - balance));
    tipText->SetText(Format("Now You Can Go To Redeem ${0} Gift Card.", target));
    bar->SetVisible(false);
    icon->SetVisible(false);
    targetText->SetVisible(false);
}

void ShowFreeLook(G018_PPCard::btn_collect1& button) {
    button.img_ad->SetVisible(false);
    button.text_collect->SetText("FREE");
    button.text_collect->SetX(button.text_collect->X() + kFreeLabelShift);
}

void ShowRain(Graph& holder, const std::string& path) {
    SceneObject* rain = MainScene::Loader().GetCacheGameObject(path);
    if (!rain) return;
    rain->SetLocalPosition(kRainPosition);
    rain->SetLocalScale(kRainScale);
    holder.Wrap(*rain);
}

}  // namespace tarvexo
