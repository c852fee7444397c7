/*
 * Runs the treasure gift popup from its opening to the payout. OpenUI stores the table row, the
 * RewardData and, if needed, the amount before the view is built from them. Declining hands the
 * gift to the battle screen through two messages; a watched video either sends a prop to its slot
 * or credits diamonds and flies them to the counter. The amount and the row live in BattleDataMgr,
 * which the battle screen shares.
 */
#include "game/activities/treasure/treasure_gift.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/app/tables/reward_tables.h"
#include "game/puzzle/board/board_diamonds.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/popups/board_dialog_view.h"
#include "game/reward/popups/credit_in_steps.h"
#include "game/reward/popups/reward_popup.h"
#include "runtime/io/text_format.h"
#include "ui/G104_battle.h"

namespace tarvexo {

// The view reads giftCount and the controller's `data` as it opens, so both must be set by then.
// The buttons take the gift's position at the click and hand it on as the start of the flight.
class TreasureGiftUI final : public BoardDialog<G104_battle::com_gift, TreasureGiftUICtrl> {
    void OnOpenBefore(const Payload&) override {
        ui->text_number->SetText(ToText(BattleDataMgr::Instance().giftCount));
        ui->gld_gift->SetUrl(UiPackage::ItemUrl("A000_common", Ctrl().data.name));
        ui->btn_close->OnClick({this, [this] { Ctrl().Decline(GiftPosition()); }});
        ui->btn_free->OnClick({this, [this] { Ctrl().WatchVideo(GiftPosition()); }});
    }

    glm::vec3 GiftPosition() const { return {ui->gld_gift->Position(), 0}; }
};

// Has no open or close message of its own; AddListener connects the opening instead.
TreasureGiftUICtrl::TreasureGiftUICtrl() : ScreenCtrl(kNoMessage) {}

void TreasureGiftUICtrl::AddListener() {
    Listen(ctrlDispatcher, UICtrlMsg_Logic::TreasureGiftUI_Open, {this, &TreasureGiftUICtrl::OpenUI});
}

void TreasureGiftUICtrl::OpenUI(const Payload& args) {
    // A second request while the popup is showing is dropped, so the gift on offer and its amount
    // stay as they are.
    if (IsOpen()) return;
    BattleDataMgr& battle = BattleDataMgr::Instance();
    const int level = std::max(battle.battleData.CurLevel(), 1);  // 0 before the first game
    const TreasureBlockNewVO& row = TreasureBlockNewVOModel::Instance().RequireVO(level);
    ModuleMgr::Model<TreasureGiftModel>().treasureBlockVO = &row;
    // The battle screen's gift box pays in the same unit if the gift goes there.
    battle.treasureBlockVO = &row;
    data = args.GetOr(RewardData{"icon_moreDiamond", battle.giftPos, GiftType::Diamind});
    // A sender that passes a RewardData must have set giftCount itself; only an opening without
    // one takes the amount from the common table.
    if (!args.Is<RewardData>()) battle.giftCount = static_cast<int>(CommonVOModel::Value("comboDiamond"));
    battle.isCheckShowGiftUI = false;
    ScreenCtrl::OpenUI(args);
}

void TreasureGiftUICtrl::CloseUI(const Payload& /*args*/) {
    if (!IsOpen()) return;
    ScreenCtrl::CloseUI();
    ctrlDispatcher->Dispatch(UICtrlMsg_Logic::UIEvent_RefreshRedPoint);
}

void TreasureGiftUICtrl::Decline(glm::vec3 shownAt) {
    ChannelMgr::Instance().SendStatisticEvent("gift_ui_close_click");
    // The start position goes out before the animation message, which carries only the reward.
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_BlockRewardInitPos, shownAt);
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_BlockRewardAni, data);
    CloseUI();
}

void TreasureGiftUICtrl::WatchVideo(glm::vec3 shownAt) {
    // `shownAt` is copied, since this runs after the video. The success event is sent from here,
    // whereas the plain click event below counts every press.
    const auto reward = [this, shownAt] {
        ChannelMgr::Instance().SendStatisticEvent("gift_ui_get_click_suc");
        data.giftType == GiftType::Diamind ? FlyDiamonds() : FlyProp(shownAt);
        CloseUI();
    };
    ChannelMgr::Instance().SendStatisticEvent("gift_ui_get_click");
    ShowBonusVideo("TREASURE_GIFT", {this, reward});
}

// The battle screen grants the prop when it lands.
void TreasureGiftUICtrl::FlyProp(glm::vec3 shownAt) {
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // The target becomes the slot of the matching prop; with another gift type `data.pos` stays as
    // it was passed in.
    if (data.giftType == GiftType::OneProp) data.pos = battle.onePropPos;
    if (data.giftType == GiftType::TwoProp) data.pos = battle.twoPropPos;
    if (data.giftType == GiftType::ThreeProp) data.pos = battle.threePropPos;
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_BlockRewardInitPos, shownAt);
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_RewardPropPos, data);
}

// Counts on from the figure of the battle screen's counter, which may be ahead of the balance while board diamonds fly.
// The credit is kept in a reserved write before the fly-in shows it; its end lets it leave, and a run that ends before
// it pays it at the next start.
void TreasureGiftUICtrl::FlyDiamonds() {
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // The amount is copied once, so the reserved credit and the shown count agree.
    const int diamonds = battle.giftCount;
    // Shared with the callback, which outlives this function.
    auto reserved = std::make_shared<ReservedChanges>();
    if (const TreasureBlockNewVO* row = battle.treasureBlockVO) {
        const PreferencesMgr::Reserving reserving(*reserved);
        CreditInSteps(diamonds, row->diamindNum, *row, "diamindNum");
    }
    const auto credit = [this, reserved] {
        PreferencesMgr::Instance().Release(*reserved);
        ctrlDispatcher->Dispatch(GamePlayMsg::CheckGiftTimeDown, false);
    };
    // The shown counter is raised at once: from 120 with a gift of 30, `before` is 120 and
    // UIDiamonds is 150. Another gift that starts during the flight therefore counts on from 150.
    const int before = std::exchange(BoardDiamonds::UIDiamonds, BoardDiamonds::UIDiamonds + diamonds);
    RewardPopup::FlyToDiamondCounter(RewardType::diamond, before, BoardDiamonds::UIDiamonds, {this, credit});
}

}  // namespace tarvexo
