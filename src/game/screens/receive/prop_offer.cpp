/*
 * Opens an offer for one prop and adds that prop once it is paid for with diamonds or with a
 * video. The controller copies the prop's table row into ReceivePropModel, and the view and both
 * payment paths read the offer from there. Both paths end in AddProp, which raises the prop's
 * count and closes the popup. The kProps table ties a prop's id to its texts, its statistics
 * prefix and the function that adds it.
 */
#include "game/screens/receive/prop_offer.h"

#include <array>
#include <cstdlib>

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/game_const.h"
#include "game/reward/popups/board_dialog_view.h"
#include "runtime/io/text_format.h"
#include "ui/G104_battle.h"

namespace tarvexo {
namespace {

constexpr float kLoneButtonX = 239;

struct PropLook {
    const char* title;
    const char* item;  // of the skin's package
};

struct Prop {
    int id;
    const char* statistic;
    const char* description;
    // A pointer to the member function that raises this prop's count, so AddProp needs no branch
    // for each prop.
    void (TarvexGlobal::*add)(int count);
    std::array<PropLook, 3> looks;  // by skin
};

// The looks are ordered by skin id, not by item number: skin 2 uses the items that start with 202,
// skin 3 those that start with 201. Sorting them by number would swap the two.
constexpr Prop kProps[] = {
    {20001,
     "first_item",
     GameConst::ElectricShockPropDesc,
     &TarvexGlobal::AddElectricShockProp,
     {{{"Jellyfish", "20001"}, {"Bolt", "20201"}, {"Chocolate", "20101"}}}},
    {20002,
     "sec_item",
     GameConst::SameColorAbsorbPrpDesc,
     &TarvexGlobal::AddSameColorAbsorbProp,
     {{{"Magnet", "20003"}, {"Food", "20203"}, {"Bag", "20103"}}}},
    {20003,
     "third_item",
     GameConst::DecomposePropDesc,
     &TarvexGlobal::AddDecomposePropCount,
     {{{"Hammer", "20007"}, {"Pet", "20207"}, {"Knife", "20107"}}}},
};

const Prop* FindProp(int propId) {
    for (const Prop& prop : kProps) {
        if (prop.id == propId) return &prop;
    }
    return nullptr;
}

// Joins the prop's prefix and the event: id 20002 with "_ad_ui_click" is sent as
// "sec_item_ad_ui_click". An id without a row in kProps sends nothing.
void Report(int propId, const std::string& event) {
    if (const Prop* prop = FindProp(propId)) ChannelMgr::Instance().SendStatisticEvent(prop->statistic + event);
}

ReceivePropModel& Offer() {
    return ModuleMgr::Model<ReceivePropModel>();
}

}  // namespace

class ReceivePropUI final : public BoardDialog<G104_battle::com_magnet, ReceivePropUICtrl> {
    void OnOpenBefore(const Payload&) override {
        // With the gift switch on, the video is the sole way to get the prop, and its button moves
        // to the place meant for a single button.
        if (CommonGlobal::Instance().GiftSwitch()) {
            ui->btn_diamonds->SetVisible(false);
            ui->btn_free->SetX(kLoneButtonX);
        }
        ui->btn_diamonds->OnClick({&Ctrl(), &ReceivePropUICtrl::BuyForDiamonds});
        ui->btn_free->OnClick({&Ctrl(), &ReceivePropUICtrl::WatchVideo});
        ui->btn_close->OnClick({this, &ReceivePropUI::CtrlCloseUI});

        ui->text_number->SetText(Format("x{0}", Offer().number));
        // The price is kept as a negative change, so -50 is shown as 50.
        ui->btn_diamonds->text_number->SetText(ToText(std::abs(Offer().diamond)));
        if (const Prop* prop = FindProp(Offer().id)) ShowProp(*prop);
    }

    void ShowProp(const Prop& prop) {
        ui->text_desc->SetText(prop.description);
        const int skin = PreferencesMgr::Instance().CurSkinID();
        // Skins count from 1 and the array from 0. A skin outside 1 to 3 has no look, so the title
        // and the icon keep their layout state, while the description is already set.
        if (skin < 1 || skin > std::ssize(prop.looks)) return;
        const PropLook& look = prop.looks[skin - 1];
        ui->text_title->SetText(look.title);
        ui->gld_prop->SetUrl(UiPackage::ItemUrl(Format("Skin_{0}", skin), look.item));
    }
};

ReceivePropUICtrl::ReceivePropUICtrl() : ScreenCtrl(UICtrlMsg_Logic::ReceivePropUI_Open) {}

void ReceivePropUICtrl::OpenUI(const Payload& args) {
    // Leaves the offer in the model untouched while the popup shows it.
    if (IsOpen()) return;
    ReceivePropModel& offer = Offer();
    offer.id = args.Get<int>();
    // Without a row it still opens, offering nothing for diamonds and with no title.
    offer.propVO = PropVOModel::Instance().GetVO(offer.id);
    offer.diamond = offer.propVO ? offer.propVO->expend : 0;
    offer.number = offer.propVO ? offer.propVO->getNumber : 0;
    // Comes last, because OnOpenBefore reads the number, the price and the id from the model.
    ScreenCtrl::OpenUI(args);
}

void ReceivePropUICtrl::BuyForDiamonds() {
    const ReceivePropModel& offer = Offer();
    // Reported before the checks, so the statistic counts taps, including those that buy nothing.
    Report(offer.id, "_diamond_ui_click");
    if (!offer.propVO) return;  // no price to cite
    // The negative price lowers the balance, and the prop is added just when the call reports
    // success.
    if (TarvexGlobal::Instance().RaiseDiamondForAlone(offer.diamond, *offer.propVO, "expend")) AddProp(offer.id);
}

void ReceivePropUICtrl::WatchVideo() {
    // The id is captured at the tap, so the reward and its statistic belong to the prop that was
    // offered then, whatever the model holds when the video ends.
    const auto reward = [this, propId = Offer().id] {
        Report(propId, "_ad_ui_click_suc");
        AddProp(propId);
    };
    Report(Offer().id, "_ad_ui_click");
    ShowBonusVideo("RECEIVE_PROP", {this, reward});
}

void ReceivePropUICtrl::AddProp(int propId) {
    // An id without a row in kProps adds nothing, but the popup still closes.
    if (const Prop* prop = FindProp(propId)) (TarvexGlobal::Instance().*prop->add)(1);
    CloseUI();
}

}  // namespace tarvexo
