/*
 * Sells the next bank level for diamonds and lets videos lower its price. The model is a working
 * copy of the player record and the level table. It is read anew before the screen opens and after
 * each purchase, and the view shows what it holds. The price is a negative number throughout, so
 * it can be passed directly as a change of the balance, and a discount is added to it. A purchase
 * sends BankLevelUp, on which the piggy bank's own screen reads its data again.
 */
#include "game/activities/piggybank/bank_level_up.h"

#include <cstdlib>

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/bonus_video.h"
#include "game/activities/piggybank/piggy_bank.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/reward/core/modal_dialog.h"
#include "runtime/io/text_format.h"
#include "ui/G104_battle.h"

namespace tarvexo {
namespace {

BankLevelUpModel& Model() {
    return ModuleMgr::Model<BankLevelUpModel>();
}

// The second entry is the amount, already negative, so the row needs at least two entries.
int FullPrice(const PiggyBankNewVO& level) {
    return level.consumptionDiamondBase.at(1);
}

}  // namespace

void BankLevelUpModel::InitBankData() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    const auto& levels = PiggyBankNewVOModel::Instance();
    level = prefs.BankLevel();
    piggyBankVO = &levels.RequireVO(level);
    // A price lowered by videos is stored, so it is still there when the screen opens again.
    upGradeDiamond = prefs.UpGradeDiamond() != 0 ? prefs.UpGradeDiamond() : FullPrice(*piggyBankVO);
    getDiamond = piggyBankVO->receivingValue;
    if (const PiggyBankNewVO* next = levels.GetVO(level + 1)) nextGetDiamond = next->receivingValue;
}

void BankLevelUpModel::RefreshBankData() {
    InitBankData();
    // InitBankData has just taken the stored price, which still belongs to the level before, so it
    // is replaced and stored again. The new level has to be in the record by now.
    upGradeDiamond = FullPrice(*piggyBankVO);
    PreferencesMgr::Instance().SetUpGradeDiamond(upGradeDiamond);
}

// The cast drops the fraction. At a rate of 0.25, a price of -50 gives -12.5, which becomes -12
// and so a saving of 12. A price of -3 gives -0.75 and saves nothing.
int BankLevelUpModel::Saving() const {
    return std::abs(static_cast<int>(CommonVOModel::Value("PiggyBankNum") * static_cast<float>(upGradeDiamond)));
}

class BankLevelUpUI final : public ScreenView<G104_battle::com_levelup, BankLevelUpUICtrl> {
public:
    BankLevelUpUI() : ScreenView(ModalDialog()) {}

    void RefreshDisplay() {
        const BankLevelUpModel& bank = Model();
        ui->text_number1->SetText(ToText(bank.getDiamond));
        ui->text_number->SetText(ToText(bank.nextGetDiamond));
        ui->text_level01->SetText(Format("Lv.{0}", bank.level));
        ui->text_level02->SetText(Format("Lv.{0}", bank.level + 1));
        ui->btn_ads->text_diamondnumber->SetText("-" + ToText(bank.Saving()));
        // Once the price is so low that the saving rounds to 0, another video would change
        // nothing, so the button goes dead.
        ui->btn_ads->SetEnabled(bank.Saving() > 0 && !PiggyBankModel::IsTopLevel());
        ui->btn_diamond->text_number->SetText(ToText(std::abs(bank.upGradeDiamond)));
        ui->btn_diamond->SetEnabled(!PiggyBankModel::IsTopLevel());
    }

private:
    void OnBind() override {
        ui->btn_diamond->OnClick({&Ctrl(), &BankLevelUpUICtrl::DiamondToLevelUp});
        ui->btn_ads->OnClick({&Ctrl(), &BankLevelUpUICtrl::AdsToLevelUp});
        ui->btn_close->OnClick({this, &BankLevelUpUI::CtrlCloseUI});
    }
    void OnOpen(const Payload&) override { RefreshDisplay(); }
};

BankLevelUpUICtrl::BankLevelUpUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::BankLevelUpUI_Open, UICtrlMsg_Logic::BankLevelUpUI_Close) {}

void BankLevelUpUICtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return;
    // The view draws from the model as it opens, so the model has to be current first.
    Model().InitBankData();
    ScreenCtrl::OpenUI(args);
}

void BankLevelUpUICtrl::DiamondToLevelUp() {
    ChannelMgr::Instance().SendStatisticEvent("piggy_up_diamond_ui_main_click");
    BankLevelUpModel& bank = Model();
    TarvexGlobal& global = TarvexGlobal::Instance();
    if (PiggyBankModel::IsTopLevel()) return;
    // The amount is negative, so this raise is the payment. When it is refused, the level stays as
    // it is.
    if (!global.RaiseDiamondForAlone(bank.upGradeDiamond, *bank.piggyBankVO, "consumptionDiamondBase")) return;

    // The level is stored first because RefreshBankData reads it back. From then on, bank.level is
    // the new level, which the congratulation below receives.
    PreferencesMgr::Instance().SetBankLevel(bank.level + 1);
    bank.RefreshBankData();
    if (IsOpen()) Ui()->RefreshDisplay();
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BankLevelUp);
    global.CongratulationToBankAniFlow(bank.level);
}

void BankLevelUpUICtrl::AdsToLevelUp() {
    ChannelMgr::Instance().SendStatisticEvent("piggy_up_ad_main_click");
    ShowBonusVideo("BANK_LEVEL_UP", {this, &BankLevelUpUICtrl::Discount});
}

void BankLevelUpUICtrl::Discount() {
    ChannelMgr::Instance().SendStatisticEvent("piggy_up_ad_main_click_suc");
    BankLevelUpModel& bank = Model();
    // Moves the negative price towards 0: -50 with a saving of 12 becomes -38. At the same rate,
    // the next video saves 9 and leaves -29.
    bank.upGradeDiamond += bank.Saving();
    PreferencesMgr::Instance().SetUpGradeDiamond(bank.upGradeDiamond);
    // The screen may have been closed while the video ran; the discount is stored either way.
    if (IsOpen()) Ui()->RefreshDisplay();
}

}  // namespace tarvexo
