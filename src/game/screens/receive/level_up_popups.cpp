/*
 * Shows and settles the rewards of a level-up: one popup credits diamonds, the other presents an
 * unlocked skin or prop. Each view fills itself in OnOpenBefore and passes its receive button to
 * its controller. The controller grants the reward, closes the popup and then dispatches
 * CloseTaskSequenceLevel. The diamond credit has two phases, a reservation at the tap and a
 * release after the animation.
 */
#include "game/screens/receive/level_up_popups.h"

#include <memory>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/game_const.h"
#include "game/reward/popups/board_dialog_view.h"
#include "game/reward/popups/credit_in_steps.h"
#include "game/screens/skins/skin_screen.h"
#include "runtime/io/text_format.h"
#include "ui/G102_skin.h"

namespace tarvexo {
namespace {

// The row that is cited for each diamond credit, whatever level the player has reached.
constexpr int kCitedGrade = 1;

struct Unlock {
    int id;
    const char* package;
    const char* item;
    const char* description;
};

// Keyed by the id that ReceiveSkinUICtrl opens with. An id without a row here leaves the layout's
// icon and description in place.
constexpr Unlock kUnlocks[] = {
    {2, "G102_skin", "img_dog", GameConst::UnlockingSkinDesc},
    {3, "G102_skin", "img_cake", GameConst::UnlockingSkinDesc},
    {4, "Skin_1", "20003", GameConst::UnlockingPropDesc},
    {5, "Skin_1", "20007", GameConst::UnlockingPropDesc},
};

int Level() {
    return PreferencesMgr::Instance().Level();
}

// A template because the two popups are different generated components; it fits any component with
// these four fields.
template <class Popup>
void ShowLevel(Popup& popup) {
    popup.text_level->SetText(Format("Level.{0}", Level()));
    popup.text_lv->SetText(ToText(Level()));
    popup.text_lv1->SetText(ToText(Level()));
    popup.pb_lv->SetValue(static_cast<float>(PreferencesMgr::Instance().Level_progress()));
}

}  // namespace

class ReceiveUI final : public BoardDialog<G102_skin::com_newgrade01, ReceiveUICtrl> {
    void OnOpenBefore(const Payload&) override {
        LogUtil::LogFormat("PreferencesMgr.Instance.Level  ={0}", Level());
        ui->cont_showStatus->SetSelectedIndex(G102_skin::com_newgrade01::Showstatus_diamond);
        ShowLevel(*ui);
        ui->text_number->SetText(ToText(TarvexGlobal::Instance().diamond));
        ui->btn_receive->OnClick({&Ctrl(), &ReceiveUICtrl::Receive});
        ui->btn_close->OnClick({this, &ReceiveUI::CtrlCloseUI});
    }
};

class ReceiveSkinUI final : public BoardDialog<G102_skin::com_newgrade02, ReceiveSkinUICtrl> {
    void OnOpenBefore(const Payload&) override {
        LogUtil::LogFormat("PreferencesMgr.Instance.Level  ={0}  id ={1}", Level(), Ctrl().id);
        ShowLevel(*ui);
        for (const Unlock& unlock : kUnlocks) {
            if (unlock.id != Ctrl().id) continue;
            ui->gld_icon->SetUrl(UiPackage::ItemUrl(unlock.package, unlock.item));
            ui->text_desc->SetText(unlock.description);
        }
        ui->btn_receive2->OnClick({&Ctrl(), &ReceiveSkinUICtrl::Receive});
        ui->btn_close->OnClick({this, &ReceiveSkinUI::CtrlCloseUI});
    }
};

ReceiveUICtrl::ReceiveUICtrl() : ScreenCtrl(UICtrlMsg_Logic::MainUI_PlayerLevelUp) {}

void ReceiveUICtrl::Receive() {
    // A second tap during the fly-in would otherwise reserve and credit the same diamonds again.
    // Credit clears the flag.
    if (std::exchange(isReceiving_, true)) return;
    CommonGlobal& common = CommonGlobal::Instance();
    // Read once and passed on by value, so the reservation, the animation and the final credit
    // agree even if the global amount changes meanwhile.
    const int diamonds = TarvexGlobal::Instance().diamond;
    // Taken with the tap: nothing brings this popup back after a restart, so the change is kept from now on and
    // leaves at the end of the fly-in.
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The reservation covers just this block, so that nothing done after it is taken into the
        // same set of changes.
        const PreferencesMgr::Reserving reserving(*reserved);
        Send(diamonds);
    }
    // With a balance of 100 and a reward of 30, the animation is given 100 and 130. The callback
    // shares ownership of the reserved changes, which keeps them alive after this method returns.
    common.ShowRewardAni(RewardType::diamond, common.Diamonds(), common.Diamonds() + diamonds,
                         {this, [this, diamonds, reserved] { Credit(diamonds, *reserved); }});
}

// Called twice for one reward, at the tap and after the animation. The arguments are the same both
// times; the Reserving or Releasing object around the call makes the difference.
void ReceiveUICtrl::Send(int diamonds) {
    const GradeVO& grade = GradeVOModel::Instance().RequireVO(kCitedGrade);
    CreditInSteps(diamonds, grade.rewardValue, grade, "rewardValue");
}

void ReceiveUICtrl::Credit(int diamonds, ReservedChanges& reserved) {
    isReceiving_ = false;
    {
        // The release ends with this block, before the popup closes and the next step of the
        // sequence can start.
        const PreferencesMgr::Releasing releasing(reserved);
        Send(diamonds);
    }
    CloseUI();
    ctrlDispatcher->Dispatch(GamePlayMsg::CloseTaskSequenceLevel);
}

ReceiveSkinUICtrl::ReceiveSkinUICtrl() : ScreenCtrl(UICtrlMsg_Logic::ReceiveSkinUI_Open) {}

void ReceiveSkinUICtrl::OpenUI(const Payload& args) {
    // Keeps the id of an open popup fixed; otherwise Receive could grant a different skin from the
    // one on show.
    if (IsOpen()) return;
    // Stored before the base opens the view, because OnOpenBefore looks up the icon and text by
    // this id.
    id = args.Get<int>();
    ScreenCtrl::OpenUI(args);
}

void ReceiveSkinUICtrl::Receive() {
    // An id that is not a skin grants nothing here, yet the sequence still moves on.
    if (SkinItemData::IsSkin(id)) SkinModel::Grant(id);
    // Closing comes before the dispatch: the next step may open this same popup for another
    // unlock, and OpenUI ignores a request while it is open.
    CloseUI();
    ctrlDispatcher->Dispatch(GamePlayMsg::CloseTaskSequenceLevel);
}

}  // namespace tarvexo
