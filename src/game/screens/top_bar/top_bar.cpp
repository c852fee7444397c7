/*
 * Keeps the top bar in step with the player record, the game's messages and the server. Most
 * handlers end in a small refresh method that does nothing while the bar is closed, and those for
 * balances also hold back while a fly-in counts. A server message updates the session's balances
 * first and the view after them. The gift switch decides what the diamond slot means, and with it
 * whether a press on it leads to redeeming.
 */
#include "game/screens/top_bar/top_bar.h"

#include "framework/core/event/preferences_dispatcher.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/server/redeem_type.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/screens/common/redeem_entries.h"
#include "game/screens/top_bar/top_bar_ui.h"

namespace tarvexo {
namespace {

constexpr int kFirstCashOutRow = 1;

}  // namespace

BasicInfoUICtrl::BasicInfoUICtrl() : ScreenCtrl(UICtrlMsg::BasicInfoUI_Open, UICtrlMsg::BasicInfoUI_Close) {}

void BasicInfoUICtrl::Init() {
    if (CommonUIConfig::BasicInfoUI) ScreenCtrl::Init();
}

void BasicInfoUICtrl::AddListener() {
    using Self = BasicInfoUICtrl;
    Listen(ctrlDispatcher, CtrlMsg::Game_StartBefore, {this, &Self::OpenUI});
    Listen(ctrlDispatcher, CtrlMsg::EnableBasicInfo, {this, &Self::RefreshBasicInfo});
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &Self::RefreshBasicInfo});
    Listen(ctrlDispatcher, UICtrlMsg::ChangeBasicInfo, {this, &Self::SetStatus});
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &Self::OnGiftSwitchChange});
    // Both level keys lead to one handler, so a new level and mere progress are drawn the same
    // way.
    for (const char* key : {PreferencesMsg::level, PreferencesMsg::level_progress}) {
        Listen(PreferencesDispatcher<int>::Instance(), key, {this, &Self::RefreshLevelInfo});
    }
    // Fragments mostly arrive by a fly-in that counts on the bar, but not always: one that was not credited after
    // all, or a change with no fly-in, would leave the counter wrong until the bar reopens.
    Listen(PreferencesDispatcher<float>::Instance(), PreferencesMsg::iphoneValue, {this, &Self::RefreshPhoneInfo});
    Listen(modelDispatcher, ModelMsg::Database_UpdateCredit, {this, &Self::RefreshDiamondInfo});
    Listen(modelDispatcher, ModelMsg::Database_UpdateUSD, {this, &Self::RefreshCashInfo});
}

void BasicInfoUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_update_spec_coin::kName, {this, &BasicInfoUICtrl::On_S2C_update_spec_coin});
}

bool BasicInfoUICtrl::CanRewriteBalances() const {
    // During a fly-in of RewardTransitionUI the counter shows values between the old and the new
    // balance, and a rewrite would make it jump. A refresh that is refused here is dropped, not
    // queued.
    return IsOpen() && !CommonConst::RewardAniStatus();
}

void BasicInfoUICtrl::RefreshBasicInfo() {
    if (!IsOpen()) return;
    // The gift state and the anchors are renewed even during a fly-in; the cash and phone amounts
    // below go through the check and may be left alone.
    Ui()->SetGiftStatus();
    Ui()->SetRewardConst();
    RefreshPP();
    RefreshPhoneInfo();
}

void BasicInfoUICtrl::RefreshDiamondInfo() {
    if (!CanRewriteBalances()) return;
    Ui()->SetDiamondText();
    Ui()->SetRedeemTitleStatus();
}

void BasicInfoUICtrl::RefreshPP() {
    if (CanRewriteBalances()) Ui()->SetCashText();
}

void BasicInfoUICtrl::RefreshPhoneInfo() {
    // The phone counter has a second lock besides the fly-in flag: it is not rewritten while a
    // hold on it is open.
    if (phoneCountHolds == 0 && CanRewriteBalances()) Ui()->SetPhoneText();
}

void BasicInfoUICtrl::EndPhoneCountHold() {
    // Holds are counted, so overlapping ones have to end one by one: from 2, the first end leaves
    // 1 and the text stays, the second leaves 0 and it is rewritten. The test keeps a surplus end
    // from taking the count below zero, where RefreshPhoneInfo would no longer match.
    if (phoneCountHolds > 0) --phoneCountHolds;
    RefreshPhoneInfo();
}

void BasicInfoUICtrl::RefreshLevelInfo() {
    if (IsOpen()) Ui()->SetLevelProgressValue();
}

void BasicInfoUICtrl::SetStatus(const Payload& page) {
    // A payload that is not an int is ignored, as is a page sent while the bar is closed.
    if (IsOpen() && page.Is<int>()) Ui()->SetEventPage(page.Get<int>());
}

void BasicInfoUICtrl::OnGiftSwitchChange() {
    // The diamond slot changes its meaning with the switch.
    RefreshDiamondInfo();
    // Switching on also brings up the offer; switching off just redraws the slot.
    if (CommonGlobal::Instance().GiftSwitch()) OpenPP();
}

void BasicInfoUICtrl::OpenPP() {
    // The server's first word on the switch comes before the tables are read.
    const DailyMoneyVO* offer = DailyMoneyVOModel::Instance().GetVO(kFirstCashOutRow);
    if (!offer) return;
    // Reached with a valid offer only, so a missing row leaves the record untouched and no popup
    // opens.
    PreferencesMgr::Instance().SetOpenRedeemEmail(true);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::AwsinputEmailUI_Open,
                               Reward{.type = "AWS", .reward = offer->redeemMoney, .isFirst = true});
}

void BasicInfoUICtrl::On_S2C_update_spec_coin(const S2C_update_spec_coin& message) {
    // A failed answer changes neither the session's balances nor the bar.
    if (message.HasError()) return;
    SPEC_COIN_Basic* held = ZqGlobalCtrl::Instance().specCoin();
    if (message.data.type == "PP") {
        // The message carries the new total, which replaces the old one and is not added to it.
        // The session may have no balances to update, hence the test; a type other than the two
        // handled here has no effect.
        if (held) held->PP = message.data.spec_coin;
        if (IsOpen()) Ui()->SetCashText();
    } else if (message.data.type == "AWS") {
        if (held) held->AWS = message.data.spec_coin;
        if (IsOpen()) Ui()->SetDiamondText();
    }
}

void BasicInfoUICtrl::OnDiamondClick() {
    // The redeem screen needs the gift switch, but the press is reported with or without it.
    if (CommonGlobal::Instance().GiftSwitch()) RedeemEntries::ShowAwsRedeem();
    ChannelMgr::Instance().SendStatisticEvent("basicInfo_diamond_btn_click");
}

void BasicInfoUICtrl::OnRedeemTitleClick() {
    if (!CommonGlobal::Instance().GiftSwitch()) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
    // The title is hidden at once, without waiting for a balance message to run
    // SetRedeemTitleStatus. Opening the redeem screen may have closed the bar, so it is asked
    // again; the time is recorded either way.
    if (IsOpen()) Ui()->ShowRedeemTitle(false);
    PreferencesMgr::Instance().SetLastRedeemTitleTime(DateTimeMgr::GetCurrTimestamp());
}

}  // namespace tarvexo
