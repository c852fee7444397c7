/*
 * Messages from the UI, the board, the model and the server arrive through the listeners and end
 * in a call on the view, the model or the gift box. Handlers that only redraw are dropped while
 * the screen is closed; the others decide for themselves what still has to happen. The level
 * banner, the combo and the dead mask each work as a pair of methods: the first starts a global
 * timer, the second finishes the job when it ends. The model holds copies of saved values, so it
 * is refilled before the view redraws from it.
 */
#include "game/puzzle/battle/battle_ctrl.h"

#include <functional>
#include <memory>

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/battle/battle_ui.h"
#include "game/puzzle/battle/counter_fly_in.h"
#include "game/puzzle/battle/gift_reward_box.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/battle/reward_bar_rules.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/game_play_world.h"
#include "game/reward/core/local_save.h"
#include "game/screens/common/redeem_entries.h"

namespace tarvexo {
namespace {

using namespace UICtrlMsg_Logic;

constexpr float kLevelBannerSeconds = 2;
constexpr float kComboSeconds = 1;
constexpr float kDeadMaskSeconds = 1;
// One cleared row is an ordinary move; a combo starts at two.
constexpr int kSmallestCombo = 2;

struct PropButton {
    int propId;  // its row in the Prop table
    const char* clickEvent;
};

// The kind's value is the index, so the entries must stand in the order of GivePorpType, and a new
// kind needs its entry here.
const PropButton& ButtonOf(GivePorpType kind) {
    static constexpr PropButton kByKind[] = {
        {20001, "first_item_ui_click"}, {20002, "sec_item_ui_click"}, {20003, "third_item_ui_click"}};
    return kByKind[static_cast<int>(kind)];
}

BattleData& Game() {
    return BattleDataMgr::Instance().battleData;
}

// What the open view does on the board's and the controllers' messages.

void OnRefreshProp(BattleUI& view) {
    view.RefreshBattlePropBtn();
}

void PropIconShake(BattleUI& view) {
    view.RefreshPropIconShake();
}

void RandomSameColorIcon(BattleUI& view, const Payload& color) {
    view.RamdonSameColorPropIcon(color.Get<BlockColor>());
}

void RefreshNewPlayBlock(BattleUI& view, const Payload& shown) {
    view.DisPlayNewPlayerBlock(shown.Get<bool>());
}

void OnBlockMoveHintCalculateFinish(BattleUI& view, const Payload& exists) {
    view.CheckHint(exists.Get<bool>());
}

}  // namespace

// The gift box is made here and not on opening, because AddListener hands its pointer to the
// dispatchers.
BattleUICtrl::BattleUICtrl() : ScreenCtrl(BattleUI_Open, BattleUI_Close), giftBox_(std::make_unique<GiftRewardBox>()) {}

// Defined here because the header only declares GiftRewardBox, and the unique_ptr needs the full
// type to delete it.
BattleUICtrl::~BattleUICtrl() = default;

void BattleUICtrl::OnInit() {
    model = ModuleMgr::Model<BattleModel>();
}

// `handler` takes the view, and the payload if it wants it.
template <class Dispatcher, class Handler>
void BattleUICtrl::ListenWhileOpen(Dispatcher&& dispatcher, MsgId id, Handler handler) {
    // The handler is captured by value, since the listener lives on after this call returns.
    const auto forward = [this, handler]([[maybe_unused]] const Payload& payload) {
        if (!IsOpen()) return;
        // Decided at compile time: &BattleUI::SetPaypal takes just the view and goes through
        // std::invoke, which also handles member functions, while RandomSameColorIcon takes the
        // payload as well.
        if constexpr (std::is_invocable_v<Handler, BattleUI&>) {
            std::invoke(handler, *Ui());
        } else {
            handler(*Ui(), payload);
        }
    };
    Listen(dispatcher, id, {this, forward});
}

void BattleUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, BattleUI_RestartClearData, {this, &BattleUICtrl::RestartClearData});
    Listen(uiCtrlDispatcher, BankLevelUp, {this, &BattleUICtrl::OnBankLevelUpDisplay});
    Listen(uiCtrlDispatcher, BattleUI_ClearBankData, {this, &BattleUICtrl::ClearBankData});
    // These three go straight to the gift box, without the check for an open view.
    Listen(uiCtrlDispatcher, BattleUI_BlockRewardInitPos, {giftBox_.get(), &GiftRewardBox::InitRewardPos});
    Listen(uiCtrlDispatcher, BattleUI_BlockRewardAni, {giftBox_.get(), &GiftRewardBox::RefreshRewardAnima});
    Listen(uiCtrlDispatcher, BattleUI_RewardPropPos, {giftBox_.get(), &GiftRewardBox::RefreshPropRewardAnima});
    ListenWhileOpen(uiCtrlDispatcher, UICtrlMsg::BasicInfoUI_Close, &BattleUI::SetPaypal);

    Listen(ctrlDispatcher, BattleUI_RefreshPopCombo, {this, &BattleUICtrl::RefreshPopCombo});
    Listen(ctrlDispatcher, BattleUI_RefreshPopLevel, {this, &BattleUICtrl::RefreshPopLevel});
    Listen(ctrlDispatcher, BattleUI_DeadMaskOpen, {this, &BattleUICtrl::OpenDeadMask});
    Listen(ctrlDispatcher, BattleUI_RefreshComDiamondsBarPos, {this, &BattleUICtrl::RefreshComDiamondsBarPos});
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &BattleUICtrl::changePP});
    ListenWhileOpen(ctrlDispatcher, BattleUI_RefreshScore, &BattleUI::RefreshScoreDisplay);
    ListenWhileOpen(ctrlDispatcher, BattleUI_RefreshMaxScore, &BattleUI::RefreshMaxScoreDisplay);
    ListenWhileOpen(ctrlDispatcher, BattleUI_RefreshLevel, &BattleUI::RefreshLevelDisplay);
    ListenWhileOpen(ctrlDispatcher, BattleUI_RefreshBankRate, &BattleUI::RefreshLaoHuJi);
    ListenWhileOpen(ctrlDispatcher, BattlrUI_RefreshProp, &OnRefreshProp);
    ListenWhileOpen(ctrlDispatcher, BattleUI_PropIconShake, &PropIconShake);
    ListenWhileOpen(ctrlDispatcher, CtrlMsg::EnableBasicInfo, &BattleUI::RefreshCashAfterFlyIn);
    ListenWhileOpen(ctrlDispatcher, BattleUI_RandomSameColorIcon, &RandomSameColorIcon);
    ListenWhileOpen(ctrlDispatcher, BattleUI_RefreshNewPlayBlock, &RefreshNewPlayBlock);

    ListenWhileOpen(modelDispatcher, ModelMsg::Database_UpdateCredit, &BattleUI::RefreshDiamond);
    ListenWhileOpen(GamePlayDispatcher::Instance(), GamePlayMsg::BlockMoveHintCalculateFinish,
                    &OnBlockMoveHintCalculateFinish);
}

void BattleUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_update_spec_coin::kName, {this, &BattleUICtrl::On_S2C_update_spec_coin});
}

void BattleUICtrl::OpenUI(const Payload& args) {
    // A second open would refill the model under a running game, so it is ignored.
    if (IsOpen()) return;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::BasicInfoUI_Close);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CloseReconnectFunc);
    // The model must be ready before the base class opens the view, which draws from its skin and
    // bank data.
    model->InitModel();
    model->InitBankData();
    ScreenCtrl::OpenUI(args);
    TarvexGlobal::Instance().BattleUI = true;
    RedeemEntries::OpenPPTip();
}

void BattleUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    // Cleared before the view goes, the reverse of opening, so the flag is set only while the
    // screen is up.
    TarvexGlobal::Instance().BattleUI = false;
    ScreenCtrl::CloseUI(args);
}

void BattleUICtrl::RefreshPP(float value) {
    if (IsOpen()) Ui()->RefreshPPCard(value);
}

bool BattleUICtrl::IsCanClose() const {
    return giftBox_->IsCanClose();
}

// The click is reported even when the stock is empty and the player is only offered more.
// Otherwise the task counter, the board, the stock and the button's number are updated in this
// order.
void BattleUICtrl::ClickProp(GivePorpType kind) {
    if (!TarvexGlobal::Instance().CanClickProp()) return;
    ChannelMgr::Instance().SendStatisticEvent(ButtonOf(kind).clickEvent);
    if (PropStock::Count(kind) <= 0) return OpenByProp(kind);
    TaskAchievementGlobal::Instance().SaveTaskOffset(TaskKey::Use_N_Item, 1);
    SendPropToBoard(kind);
    PropStock::UseOne(kind);
    if (IsOpen()) Ui()->RefreshPropNum(kind);
}

// Two props send just their icon from the current skin. The absorb prop also sends its colour;
// BattleModel::SetAbsorbColor sets both, so they are read together here.
void BattleUICtrl::SendPropToBoard(GivePorpType kind) {
    switch (kind) {
        case PropStock::kElectricShock:
            return ctrlDispatcher->Dispatch(GamePlayMsg::UseElectricShockProp, model->skinVO->electricPropIcon);
        case PropStock::kSameColorAbsorb:
            return ctrlDispatcher->Dispatch(GamePlayMsg::UseSameColorAbsorbProp,
                                            AbsorbRequest{model->absorbIcon, model->blockColor});
        case PropStock::kDecompose:
            return ctrlDispatcher->Dispatch(GamePlayMsg::UseDecomposeProp, model->skinVO->breakPropIcon);
    }
}

void BattleUICtrl::OpenByProp(GivePorpType kind) {
    uiCtrlDispatcher->Dispatch(ReceivePropUI_Open, ButtonOf(kind).propId);
}

void BattleUICtrl::OnHint() {
    const GamePlayWorld* world = GamePlayWorld::Current();
    // Leaves before anything is counted or spent, so a hint is used up only when the board is
    // waiting for a move.
    if (!world || !world->IsAwaitingMove()) return;
    ChannelMgr::Instance().SendStatisticEvent("tips_ui_click");
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // With no free hint left the tips window opens instead, and the count can't fall below 0.
    if (prefs.FreeHintCount() <= 0) return uiCtrlDispatcher->Dispatch(InputTipsUI_Open);
    prefs.SetFreeHintCount(prefs.FreeHintCount() - 1);
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShowBlockMoveHint);
    if (IsOpen()) Ui()->CheckHint(false);
}

void BattleUICtrl::OnPause() {
    uiCtrlDispatcher->Dispatch(PauseUI_Open);
}

void BattleUICtrl::SlotVisable() {
    if (IsOpen()) TarvexGlobal::Instance().Slot = Ui()->IsRewardBarVisible();
}

// A stored time of 0 means no combo has been paid yet. A time later than now, as after the clock
// was set back, also counts as cooled down, or the player could wait far too long. The limit
// itself is not enough: with a cooldown of 60 and a last reward at 1000, 1060 is still too early
// and 1061 is not.
bool BattleUICtrl::ComboTime() {
    const float last = LocalSave::GetFloat(ZqPlayerPrefsKey::comboTime);
    const float now = Time::Now();
    return last == 0 || last > now || now - last > CommonVOModel::Value("comboRewardCoolTime");
}

void BattleUICtrl::RestartClearData() {
    Game().ChangeCurScore(0);
    Game().curRemoveRow = 0;
    Game().ChangeCurLevel(1);
    // Loaded after the reset, so whatever the load sets wins over the values above.
    BattleDataMgr::Instance().LoadLocalData();
    if (IsOpen()) Ui()->RestartClearData();
}

void BattleUICtrl::ClearBankData() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetBankRate(0);
    prefs.SetBankFirstGetTrue(false);
    prefs.SetBankSecondGetTrue(false);
    prefs.SetBankThirdGetTrue(false);
    prefs.SetBankFourthGetTrue(false);
    // Refilled only after the prefs are cleared, because the model keeps copies and would
    // otherwise show the old bank.
    model->InitBankData();
    if (IsOpen()) Ui()->RefreshBankRate();
}

void BattleUICtrl::OnBankLevelUpDisplay() {
    if (!IsOpen()) return;
    // Fetches the table row of the new level, which the two redraws below depend on.
    model->InitBankData();
    Ui()->RefreshBank();
    Ui()->RefreshBankRate();
}

void BattleUICtrl::RefreshComDiamondsBarPos() {
    const float best = BattleModel::BestScore();
    const auto group = RewardBarRules::LabelledGroup(BattleModel::Milestones(), best);
    // Without a group the bar keeps the stage it had.
    if (!group) return;
    // Stored even while the screen is closed; only the redraw needs the view.
    lightIndex = RewardBarRules::StageOf(*group, best);
    if (IsOpen()) Ui()->RefreshBankRatePos(lightIndex);
}

void BattleUICtrl::changePP() {
    // Acts only when the switch is on; turning it off changes nothing here.
    if (IsOpen() && CommonGlobal::Instance().GiftSwitch()) Ui()->RefreshPPCardActive();
}

// The reward layer's global controller hears the same message and stores the balance.
void BattleUICtrl::On_S2C_update_spec_coin(const S2C_update_spec_coin& message) {
    // Failed replies and other kinds of coin leave the shown balance alone.
    if (!message.HasError() && message.data.type == SpecCoinType::kCashCard) RefreshPP(message.data.spec_coin);
}

// The credit is kept in a reserved write before the fly-in shows it; its end lets it leave, and a run that ends before
// it pays it at the next start.
void BattleUICtrl::GetLevelUpDiamond() {
    const LevelVO& level = BattleDataMgr::Instance().CurLevelVO();
    if (level.diamondValue == 0) return;
    // Shared, because the fly-in's callback needs the changes after this method has returned.
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The guard covers only this block: the credit made inside goes into the reserve, and
        // writes after the brace are ordinary again.
        const PreferencesMgr::Reserving reserving(*reserved);
        TarvexGlobal::Instance().RaiseDiamondForAlone(level.diamondValue, level, "diamondValue");
    }
    CounterFlyIn::Diamonds(level.diamondValue, {this, [reserved] { PreferencesMgr::Instance().Release(*reserved); }});
}

void BattleUICtrl::RefreshPopLevel() {
    if (!IsOpen()) return;
    // Comes first, so the credit is already reserved when the banner opens. With the screen closed
    // neither happens.
    GetLevelUpDiamond();
    uiCtrlDispatcher->Dispatch(LeveltraUI_Open);
    TimerUtil::GlobalSimpleTimer().AddTimer(kLevelBannerSeconds, {this, &BattleUICtrl::ClosePopLevel});
}

void BattleUICtrl::ClosePopLevel() {
    uiCtrlDispatcher->Dispatch(LeveltraUI_Close);
    // Called once the banner has been told to close, two seconds after the level-up.
    TarvexGlobal::Instance().PPBlockReward();
}

void BattleUICtrl::RefreshPopCombo() {
    if (IsOpen()) TimerUtil::GlobalSimpleTimer().AddTimer(kComboSeconds, {this, &BattleUICtrl::ClosePopCombo});
}

// Judges the rows when the timer ends, not when the combo began. If comboRewardRows is 4, one row
// does nothing, two or three count for the task only, and four count and also pay, provided the
// cooldown is over.
void BattleUICtrl::ClosePopCombo() {
    const int rows = Game().curOneInputRemoveRow;
    if (rows < kSmallestCombo) return;
    TaskAchievementGlobal::Instance().SaveTaskOffset(TaskKey::All_Time_N_COMBO, 1);
    if (static_cast<float>(rows) < CommonVOModel::Value("comboRewardRows") || !ComboTime()) return;
    TarvexGlobal::Instance().ComboReward();
    // Written only after a paid combo, so smaller ones don't restart the cooldown.
    LocalSave::SetToNow(ZqPlayerPrefsKey::comboTime);
}

void BattleUICtrl::OpenDeadMask() {
    if (!IsOpen()) return;
    Ui()->OpenDeadMask(true);
    TimerUtil::GlobalSimpleTimer().AddTimer(kDeadMaskSeconds, {this, &BattleUICtrl::OnHideDeadMask});
}

void BattleUICtrl::OnHideDeadMask() {
    // Checked again because the screen may have closed during the mask's second; then no game-over
    // window opens.
    if (!IsOpen()) return;
    Ui()->OpenDeadMask(false);
    uiCtrlDispatcher->Dispatch(GameOverUI_Open);
}

}  // namespace tarvexo
