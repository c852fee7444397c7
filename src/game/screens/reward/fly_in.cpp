/*
 * An open message makes a new view, so several flights can run side by side, and FlyInView does
 * the work that both kinds share. It aims the icons, writes the old value into the counter, lifts
 * the counter and plays the animation, whose hooks start the count, sound the arrivals and end the
 * flight. Closing puts the lifted widgets and the top bar back and then runs the callback. One
 * controller keeps a list of its views and a global flag that the top bar heeds; the other keeps a
 * handle to the latest view.
 */
#include "game/screens/reward/fly_in.h"

#include "framework/core/debug/log_util.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/screens/reward/fly_in_defaults.h"
#include "ui/C506_rewardAni.h"

namespace tarvexo {
namespace {

void SetRewardText(Label& counter, RewardType kind, double value) {
    counter.SetText(RewardText(kind, value));
}

constexpr int kIconCount = 7;
constexpr const char* kTopBar = "BasicInfoUI";
// Lighter than a dialog's: a fly-in often lies over a dialog's own mask, or flashes over the board in mid-game.
constexpr Color kMaskColor{0, 0, 0, 0.4f};
constexpr const char* kBattleCounter = "text_battleDiamond";
constexpr float kBattleCounterScale = 2;

// Brings the whole bar up to the layer on which the fly-ins themselves lie. FlyInView::OnClose
// returns it to the Top layer.
void RaiseTopBar() {
    UIMgr& screens = UIMgr::Instance();
    screens.SetUILayer(screens.GetDynamicUI(kTopBar), UILayerType::Animation);
}

}  // namespace

// What the two fly-ins share.
class FlyInView : public ScreenView<C506_rewardAni::com_rewardAni> {
protected:
    using ScreenView::ScreenView;

    // The format in which the counter counts.
    virtual RewardType CounterFormat() const = 0;
    // Called from StartCount when the tween already runs; without a counter it is not called at
    // all.
    virtual void OnCountStarted(const Handle<Label>& counter, const Tween& count) = 0;
    virtual void LiftCounter() = 0;
    // Bound to the animation's "EndAni". An override has to close the view, or else the callback
    // would not run and the lifted widgets would stay on the System layer.
    virtual void OnAnimationEnd() = 0;

    void Lift(const Handle<Widget>& object) {
        // Noted so that OnClose can hand back the same objects. One that was lifted without an
        // entry here would stay above everything else.
        highestGObject.push_back(object);
        UIMgr::Instance().SetGObjectLayer(UILayerType::System, {object});
    }

    void OnOpen(const Payload& args) override {
        // Copied, because the hooks read the request long after this call has returned.
        request = args.Get<RewardTrasitionInfo>();
        // Through the controller, so that a fly-in that is swept away at the quit calls into nothing that has gone.
        callBack = {&Ctrl(), [callback = request.callback] { callback(); }};
        ui->tra_rewardAni->SetHook("EndAni", {this, &FlyInView::OnAnimationEnd});
        AimIcons();
        PrepareCount();
        LiftCounter();
        // Played last: the targets and hooks have to be in place before the animation reaches
        // their labels.
        ui->tra_rewardAni->Play();
    }

    void OnClose() override {
        UIMgr& screens = UIMgr::Instance();
        // The layers are restored before the callback runs, so that it finds the screens in order
        // and can open another popup or fly-in. Both exchanges leave the members empty, which is
        // what limits the callback to one run.
        screens.ResetGObjectLayer(std::exchange(highestGObject, {}));
        screens.SetUILayerToTop(screens.GetDynamicUI(kTopBar), UILayerType::Top);
        std::exchange(callBack, {})();
    }

    RewardTrasitionInfo request;

private:
    void AimIcons() {
        const Vec2 target = GetPossition(request);
        const std::string picture = GetRewardURL(request);
        // Widgets and animation labels are numbered from 1. For n = 3, "gld_reward3" gets the
        // picture, and "endMove3" gets the target and the sound. All icons share one target, so a
        // flight can sound seven times.
        for (int n = 1; n <= kIconCount; ++n) {
            const std::string arrival = "endMove" + std::to_string(n);
            ui->GetChild<Loader>("gld_reward" + std::to_string(n))->SetUrl(picture);
            ui->tra_rewardAni->SetValue(arrival, target);
            ui->tra_rewardAni->SetHook(arrival, {this, &FlyInView::PlayArrivalSound});
        }
    }

    void PlayArrivalSound() {
        // The request's own sound goes before the default; if both are empty, the icons arrive
        // silently.
        const std::string& sound = request.audio.empty() ? RewardConst::rewardAudio : request.audio;
        if (!sound.empty()) AudioMgr::Instance().PlayDynamicEffect(sound);
    }

    void PrepareCount() {
        const Handle<Label> counter = GetGTextField(request);
        // Without a counter the icons still fly and the callback still runs; there is just nothing
        // to count.
        if (!counter) return;
        // The old value is written at once, so that the counter does not show the new balance
        // before the icons set off.
        SetRewardText(*counter, CounterFormat(), request.lastValue);
        ui->tra_rewardAni->SetHook("startMove", {this, [this, counter] { StartCount(counter); }});
    }

    void StartCount(const Handle<Label>& counter) {
        // Tested again, since the counter's screen may have gone between the opening and
        // "startMove".
        if (!counter) return;
        // The format is captured by value and the view is not captured, so the count can outlast
        // the view.
        const auto show = [counter, kind = CounterFormat()](double value) { SetRewardText(*counter, kind, value); };
        OnCountStarted(counter,
                       Tween::Value(*counter, request.lastValue, request.newValue, RewardConst::textTime, show));
    }

    Action callBack;
    UIMgr::Widgets highestGObject;
};

class RewardTransitionUI final : public FlyInView {
public:
    RewardTransitionUI()
        : FlyInView({.layerType = UILayerType::Animation,
                     .isNeedUIMask = CommonConst::RewardUIIsNeedMask,
                     .uiMaskCustomColor = kMaskColor}) {}

private:
    RewardType CounterFormat() const override { return request.RewardType; }

    void OnCountStarted(const Handle<Label>& counter, const Tween& count) override {
        // Two flights to one counter would otherwise both write to it, and the number would jump
        // between their values.
        dynamic_cast<RewardTransitionUICtrl&>(Ctrl()).ReplaceCount(counter, count);
    }

    void LiftCounter() override {
        // An object named by the request is lifted alone; otherwise the bar is raised as a whole.
        const Handle<Widget> object = GetOwnHighestObj(request);
        object ? Lift(object) : RaiseTopBar();
    }

    // Goes through the controller instead of closing directly, so that the list of views and the
    // global flag stay right.
    void OnAnimationEnd() override { Ctrl().CloseUI(Handle<BaseUI>(this)); }
};

class LogicRewardTransitionUI final : public FlyInView {
public:
    LogicRewardTransitionUI() : FlyInView({.layerType = UILayerType::Animation}) {}

private:
    void OnOpenBefore(const Payload&) override { CameraMgr::Instance().SwitchRaycaster(false); }

    void OnClose() override {
        // Touches are let through again before the base runs the callback, which may already need
        // them.
        CameraMgr::Instance().SwitchRaycaster(true);
        FlyInView::OnClose();
    }

    // Fixed, whatever the kind of the request: this fly-in counts in the coin format.
    RewardType CounterFormat() const override { return RewardType::coin; }

    void OnCountStarted(const Handle<Label>& counter, const Tween& count) override {
        LogUtil::Log("textField  ==" + counter->Name());
        // Just the battle counter grows, to twice its size, and the end of the count sets it back
        // to 1. Other counters keep their scale.
        if (counter->Name() != kBattleCounter) return;
        counter->SetScale(kBattleCounterScale);
        count.OnComplete({counter, [counter] { counter->SetScale(1); }});
    }

    void LiftCounter() override {
        // Unlike the other fly-in, this one falls back on the kind's default counter, and it
        // raises the bar even when an object was lifted.
        if (const Handle<Widget> object = GetHighestObj(request)) Lift(object);
        RaiseTopBar();
    }

    // Closes itself directly. The controller's CloseUI closes the latest fly-in, which may be a
    // newer one than this.
    void OnAnimationEnd() override { Close(); }
};

void RewardTransitionUICtrl::Init() {
    if (CommonUIConfig::RewardAniUI) BaseUICtrl::Init();
}

void RewardTransitionUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::C_OpenRewardTrasitionUI, {this, &RewardTransitionUICtrl::OpenUI});
    Listen(uiCtrlDispatcher, UICtrlMsg::C_CloseRewardTrasitionUI, {this, &RewardTransitionUICtrl::CloseUI});
    Listen(ctrlDispatcher, CtrlMsg::SetRewardConst, {this, &RewardTransitionUICtrl::SetRewardConst});
}

// The flag would outlive a restart of the application and keep the next top bar frozen.
void RewardTransitionUICtrl::OnDispose() {
    // With an empty list the flag is down already, as CloseUI lowers it with the last view.
    if (!uis.empty()) CommonConst::SetRewardAniStatus(false);
}

void RewardTransitionUICtrl::OpenUI(const Payload& args) {
    if (!args.Is<RewardTrasitionInfo>()) return;
    const std::shared_ptr<BaseUI> view = BaseUI::Make<RewardTransitionUI>(this);
    view->Open(args);
    uis.push_back(view);
    // While the flag is up, BasicInfoUICtrl leaves the balances alone, so that it does not
    // overwrite a running count.
    CommonConst::SetRewardAniStatus(true);
}

void RewardTransitionUICtrl::CloseUI(const Payload& args) {
    const Handle<BaseUI> view = args.GetOr(Handle<BaseUI>());
    if (!view.As<RewardTransitionUI>()) return;
    view->Close();
    // Drops whatever is no longer open, not just this view. With two flights, closing one leaves
    // the other in the list and the flag up; the flag falls with the last.
    std::erase_if(uis, [](const auto& each) { return !each->IsOpen(); });
    if (uis.empty()) CommonConst::SetRewardAniStatus(false);
}

void RewardTransitionUICtrl::ReplaceCount(const Handle<Label>& counter, const Tween& count) {
    // The new count is already running but not yet in the list, so this loop cannot stop it. Ended
    // counts are cleared out before it is added, which keeps the list from growing with each
    // flight.
    for (const auto& [text, earlier] : textFieldTweenerDic) {
        if (text == counter) earlier.Kill();
    }
    std::erase_if(textFieldTweenerDic, [](const auto& entry) { return !entry.second.IsAlive(); });
    textFieldTweenerDic.emplace_back(counter, count);
}

void RewardTransitionUICtrl::SetRewardConst(const Payload& param) {
    const auto& anchors = param.Get<RewardDefaultConst>();
    // DefaultsOf reads these statics for requests that bring no target or counter, so the anchors
    // have to arrive before such a request.
    RewardConst::S_CoinPos = anchors.coinPos;
    RewardConst::S_CoinText = anchors.text_coin;
    RewardConst::S_DiamondsPos = anchors.diamondPos;
    RewardConst::S_DiamondsText = anchors.text_diamond;
    RewardConst::S_CashPos = anchors.cashPos;
    RewardConst::S_CashText = anchors.text_cash;
    RewardConst::S_IphonePos = anchors.iphonePos;
    RewardConst::S_IphoneText = anchors.text_iphone;
}

void LogicRewardTransitionUICtrl::AddListener() {
    using Self = LogicRewardTransitionUICtrl;
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::OpenLogicRewardTrasitionUI, {this, &Self::OpenUI});
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::CloseLogicRewardTrasitionUI, {this, &Self::CloseUI});
}

void LogicRewardTransitionUICtrl::OpenUI(const Payload& args) {
    if (!args.Is<RewardTrasitionInfo>()) return;
    const std::shared_ptr<BaseUI> view = BaseUI::Make<LogicRewardTransitionUI>(this);
    // Replaces the handle to an earlier fly-in, which then ends by its own animation.
    ui = view.get();
    view->Open(args);
}

void LogicRewardTransitionUICtrl::CloseUI(const Payload& /*args*/) {
    // The handle is emptied first, so a second close message finds nothing to close.
    if (const Handle<BaseUI> latest = std::exchange(ui, nullptr)) latest->Close();
}

}  // namespace tarvexo
