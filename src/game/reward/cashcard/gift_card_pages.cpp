/*
 * Runs two cash-card dialogs: one opens the redeem page once the balance reaches a gate, the other
 * pays a single reward. The reward page fixes its amount at start, and a click on collect leads to
 * payment either directly, for a free reward, or through a watched video. Once the engine has sent
 * the request, the page locks its button, tells the other widgets and plays the flying pieces,
 * whose landing closes the page. Both closing and paying stamp the time that the engine's
 * cool-down counts from.
 */
#include "game/reward/cashcard/gift_card_pages.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "framework/core/timer/timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/statistic_ctrl.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "game/reward/core/local_save.h"
#include "game/reward/core/zq_config.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_log.h"
#include "runtime/engine/random.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr int kRewardsBeforeRating = 3;

constexpr float kPieceSmallScale = 0.1f;
constexpr float kPieceMinScale = 1.3f;
constexpr float kPieceMaxScale = 2.0f;
constexpr float kScatterSeconds = 0.25f;
constexpr float kFlyDelay = 0.75f;
constexpr float kFlySeconds = 0.5f;

constexpr int kScatterAngles = 360;
constexpr float kScatterReach = 800;
constexpr float kScatterMinShare = 0.3f;
constexpr float kScatterMaxShare = 2.0f;
constexpr float kScatterSpacing = 500;
constexpr int kScatterDraws = 102;

// An offset that keeps its distance from those taken, if one turns up in time.
Vec3 GetNextEndPos(std::vector<Vec3>& taken) {
    Vec3 offset{};
    const auto isTooClose = [&offset](Vec3 other) { return glm::distance(offset, other) < kScatterSpacing; };
    // After 102 draws that are all too close the last one is used anyway, so a crowded set cannot
    // hang the loop. The first piece takes its first draw, as nothing is taken yet.
    for (int draw = 0; draw < kScatterDraws; ++draw) {
        // Whole radians spread around the circle as well as degrees would.
        const auto angle = static_cast<float>(Random::Range(0, kScatterAngles));
        // Lies between 0.3 * 800 = 240 and 2.0 * 800 = 1600 from the centre.
        const float length = Random::Range(kScatterMinShare, kScatterMaxShare) * kScatterReach;
        offset = Vec3(std::cos(angle), std::sin(angle), 0) * length;
        if (std::ranges::none_of(taken, isTooClose)) break;
    }
    return taken.emplace_back(offset);
}

// Moves the pieces together on one timeline: they grow and scatter until 0.25 seconds, hang still
// until 0.75, then shrink and fly to the target until 1.25. The second pair of tweens is created
// up front and held back by its delay.
void ScatterAndFly(const SceneObject& root, Vec3 target) {
    std::vector<Vec3> offsets;
    for (SceneObject* piece : root.Children()) {
        piece->SetLocalPosition(Vec3(0));
        piece->SetLocalScale(Vec3(kPieceSmallScale));
        Tween::Scale(*piece, Vec3(Random::Range(kPieceMinScale, kPieceMaxScale)), kScatterSeconds);
        Tween::Scale(*piece, Vec3(kPieceSmallScale), kFlySeconds).SetDelay(kFlyDelay).SetEase(Ease::InQuad);
        Tween::LocalMove(*piece, GetNextEndPos(offsets), kScatterSeconds).SetRelative();
        Tween::Move(*piece, target, kFlySeconds).SetDelay(kFlyDelay).SetEase(Ease::InQuad);
    }
}

// Lets the player on to the redeem page once the balance is high enough.
class GiftCardRedeemPrefab final : public BaseDialog {
public:
    static void Describe(FieldList& fields) {
        BaseDialog::Describe(fields);
        fields.Add("redeemBtn", &GiftCardRedeemPrefab::redeemBtn);
    }

    void OnStart() override {
        StartDialog();
        OnClick(redeemBtn, {this, &GiftCardRedeemPrefab::OnRedeemBtnClick});
    }

private:
    void OnRedeemBtnClick() {
        if (GpCardCtrl::Instance().CurReward() < ZqUIToolCtrl::kRedeemGateBalance) {
            ShowHostToast(ZqLanguageKey::At_least__100_to_redeem__come_on_);
            return;
        }
        ZqUIToolCtrl::Instance().OpenPpCardRedeem();
        OnCloseBtnClick();
    }

    Handle<CanvasButton> redeemBtn;
};
TARVEXO_COMPONENT(GiftCardRedeemPrefab);

}  // namespace

void GiftCardRewardPrefab::Describe(FieldList& fields) {
    BaseDialog::Describe(fields);
    fields.Add("giftCardBtn", &GiftCardRewardPrefab::giftCardBtn)
        .Add("rewardText", &GiftCardRewardPrefab::rewardText)
        .Add("collectBtn", &GiftCardRewardPrefab::collectBtn)
        .Add("rewardTypeImg", &GiftCardRewardPrefab::rewardTypeImg)
        .Add("titleText", &GiftCardRewardPrefab::titleText)
        .Add("desText", &GiftCardRewardPrefab::desText)
        .Add("btnText", &GiftCardRewardPrefab::btnText)
        .Add("ppAniPrefab", &GiftCardRewardPrefab::ppAniPrefab);
}

void GiftCardRewardPrefab::OnStart() {
    StartDialog();
    if (GpCardCtrl* engine = GpCardCtrl::TryInstance()) {
        // A drawn amount also goes into the engine's one shared slot, so the page keeps its own
        // copy to pay exactly what it shows.
        shownReward_ = IsCustomReward() ? CustomReward : engine->NextReward();
        ShowText(rewardText, Format("+${0:0.00}", shownReward_));
        SetShown(rewardTypeImg, !engine->IsFreeReward());
    }
    OnClick(collectBtn, {this, &GiftCardRewardPrefab::OnCollectBtnClick});
    ShowKey(titleText, ZqLanguageKey::Paypal_Card);
    ShowKey(desText, ZqLanguageKey::Get_paypal_card_rewards);
    ShowKey(btnText, ZqLanguageKey::Collect);
    StatisticCtrl::Instance().PayPal_impression();
}

void GiftCardRewardPrefab::OnDestroyed() {
    BaseDialog::OnDestroyed();
    // Closing without collecting starts the cool-down too, so a dismissed offer does not come back
    // at once.
    if (!IsQuitting()) LocalSave::SetToNow(ZqPlayerPrefsKey::zqOutputTime);
}

void GiftCardRewardPrefab::OnCollectBtnClick() {
    StatisticCtrl::Instance().PayPal_click();
    const GpCardCtrl* engine = GpCardCtrl::TryInstance();
    if (!engine) return;
    if (engine->IsFreeReward()) {
        ZqLog::Log("[GiftCardRewardPrefab] free reward");
        Pay();
    } else {
        ChannelMgr::Instance().ShowZQVideoAd({this, &GiftCardRewardPrefab::OnVideoResult},
                                             AdsConfig::VideoAd_IndexReward);
    }
}

void GiftCardRewardPrefab::OnVideoResult(bool watched) {
    if (!watched) {
        ShowHostToast("Video is loading, Please try again.");
        return;
    }
    PropLimitCtrl::Instance().addPropUseCount();
    Pay();
}

void GiftCardRewardPrefab::Pay() {
    GpCardCtrl* engine = GpCardCtrl::TryInstance();
    // The button's state doubles as the paid mark: it is turned off below after a payment, so a
    // second click or a late video result stops here.
    if (!engine || !collectBtn->interactable) return;
    // Another reward may have been drawn or paid since this page drew its own.
    if (!IsCustomReward()) engine->SetNextReward(shownReward_);
    const bool sent =
        IsCustomReward() ? engine->FetchReward(CustomReward, OutputPlacement) : engine->FetchReward(OutputPlacement);
    // A refused payment leaves the button on, so collecting can be tried again.
    if (!sent) return;

    collectBtn->interactable = false;
    ChannelMgr::Instance().SendStatisticEventWithParam("pp_card_reward_success", OutputPlacement);
    // Goes out before the stamp below: MainPpPropButton answers by asking whether a reward may be
    // offered, and a listener called at once would find the cool-down just restarted if the stamp
    // came first.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, OutputPlacement);
    LocalSave::SetToNow(ZqPlayerPrefsKey::zqOutputTime);
    // The page may be gone by the time the pieces land, hence the handle that is checked first;
    // the action is bound to the engine instead. The payment has already raised today's count, so
    // the rating page follows the third reward of a day and not the fourth.
    PlayCollectAni({engine, [engine, page = Handle(Object())] {
                        if (page) page->Destroy();
                        if (engine->TodayRewardCount() == kRewardsBeforeRating)
                            ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::RateUsPrefab);
                    }});
}

void GiftCardRewardPrefab::PlayCollectAni(Action onFinished) {
    if (!ppAniPrefab) return;
    // A sibling of the page rather than its child, so that it outlasts the page that onFinished
    // destroys.
    SceneObject& animation = ppAniPrefab->Instantiate(Object().Parent());
    SceneObject* root = animation.Find("CollectAniRoot");
    if (!root) {
        animation.Destroy();
        return;
    }
    root->SetLocalPosition(Vec3(1));
    const Vec3 configured = ZqConfig::customConfig->FlyGiftCardEndPos;
    // A zero vector means no configured end point, and the pieces then fly to the page's own card
    // button.
    ScatterAndFly(*root, configured != Vec3(0) ? configured : giftCardBtn->Position());
    // Fires after 0.75 + 0.5 = 1.25 seconds, when the last tweens of ScatterAndFly end, so the two
    // must keep sharing these constants.
    TimerUtil::GamePlayTimer().AddTimer(kFlyDelay + kFlySeconds, {&animation, [&animation, onFinished] {
                                                                      onFinished();
                                                                      animation.Destroy();
                                                                  }});
}

TARVEXO_COMPONENT(GiftCardRewardPrefab);

}  // namespace tarvexo
