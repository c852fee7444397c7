#include "game/screens/common/toasts.h"

#include "framework/core/timer/timer_util.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/tarvex_global.h"
#include "runtime/engine/shown_areas.h"
#include "runtime/io/text_format.h"
#include "ui/C505_tips.h"
#include "ui/G505_tips.h"
#include "ui/ZQ511_NewTips.h"

namespace tarvexo {
namespace {

constexpr float kGameToastSeconds = 1;
constexpr float kPrizeTipSeconds = 1.8f;

// The tip rises from this far below where it stands to this far above, all of it where the screens show nothing.
constexpr float kRiseFrom = 4;
constexpr float kRiseTo = 4;
// The lines tried, from the bottom of the design up.
constexpr float kLineStep = 8;

}  // namespace

class TipsUI final : public ScreenView<C505_tips::com_tips> {
public:
    TipsUI() : ScreenView({.layerType = UILayerType::Highest}) {}

private:
    void OnOpen(const Payload& args) override {
        SetTipsContent(args);
        StandClear();
        ui->com_tipContent->tra_rise->SetValue("rise", Vec2(0, kRiseFrom));
        ui->com_tipContent->tra_rise->SetValue("risen", Vec2(0, -kRiseTo));
        ui->com_tipContent->tra_rise->Play({this, &TipsUI::CtrlCloseUI});
    }

    // On the lowest line where the tip's whole way hides none of what the screens and the host show, else where it
    // hides least, and then rather what a popup's mask dims than the popup.
    void StandClear() {
        C505_tips::com_tipContent& content = *ui->com_tipContent;
        const Rect line = content.grp_line->RootBounds();
        const float lowest = kDesignRect.Bottom() - 1;
        const float bottom =
            ShownAreas({"TipsUI/"}).ClearestBottom(line.Size(), lowest, kLineStep, kRiseFrom + kRiseTo);
        content.SetY(content.Y() + bottom - kRiseFrom - line.Bottom());
    }

    void SetTipsContent(const Payload& args) { ui->com_tipContent->text_content->SetText(args.GetOr(std::string())); }
};

using TipsUIRealize = TipsUI;  // the view binds its own package

class LogicTipsUI final : public ScreenView<G505_tips::com_logicTips> {
public:
    LogicTipsUI() : ScreenView({.layerType = UILayerType::Highest}) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override { InitAni(); }

    void OnOpen(const Payload& args) override {
        SetTipsContent(args);
        ui->com_tipContent->tra_rise->Play();
        TimerUtil::GlobalSimpleTimer().AddTimer(kGameToastSeconds, {this, &LogicTipsUI::CtrlCloseUI});
    }

    // The toast goes when its rise reaches "End", or after a while at the latest.
    void InitAni() { ui->com_tipContent->tra_rise->SetHook("End", {this, &LogicTipsUI::CtrlCloseUI}); }
    void SetTipsContent(const Payload& args) { ui->com_tipContent->text_content->SetText(args.GetOr(std::string())); }
};

using LogicTipsUIRealize = LogicTipsUI;  // the view binds its own package

class NewTipsUI final : public ScreenView<ZQ511_NewTips::com_IphoneTip> {
public:
    NewTipsUI() : ScreenView({.layerType = UILayerType::Highest, .isNeedUIMask = true}) {}

private:
    void OnOpen(const Payload& args) override {
        if (args.GetOr(0) == NewTipsUICtrl::kShowPrize) ShowPrize();
        TimerUtil::GlobalSimpleTimer().AddTimer(kPrizeTipSeconds, {this, &NewTipsUI::CtrlCloseUI});
    }

    void ShowPrize() {
        using Content = ZQ511_NewTips::com_tipContent;
        TarvexGlobal& global = TarvexGlobal::Instance();
        const bool isPhone = std::exchange(global.NewTipsType, 0) == NewTipsUICtrl::kPhonePrize;
        Content& content = *ui->com_tipContent;
        content.con1->SetSelectedPage(isPhone ? "phone" : "cash");
        content.text_itp->SetText(isPhone ? "Collect More Puzzles To Get iPhone12"
                                          : "Collect More To Redeem Paypal Card Over $200");
        content.text_num->SetText(Format("+{0:0.00}", std::exchange(global.NewTipsNumber, 0.0f)));
    }
};

TipsUICtrl::TipsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI) {}

void TipsUICtrl::Init() {
    if (CommonUIConfig::TipsUI_) ScreenCtrl::Init();
}

LogicTipsUICtrl::LogicTipsUICtrl() : ScreenCtrl(CtrlMsg_Logic::OpenTipsUI, CtrlMsg_Logic::CloseTipsUI) {}

void LogicTipsUICtrl::OpenUI(const Payload& args) {
    CloseUI();
    ScreenCtrl::OpenUI(args);
}

NewTipsUICtrl::NewTipsUICtrl() : ScreenCtrl(UICtrlMsg::NewTipsUI_Open, UICtrlMsg::NewTipsUI_Close) {}

}  // namespace tarvexo
