/*
 * Connects the battle screen's widgets to the controller and writes the current game, preference
 * and balance values into them. OnOpenBefore sets the click handlers, then OnOpen attaches the
 * gift box, settles the cash layer and fills the display; OnClose undoes the parts that would run
 * on. The refresh methods read the shared singletons again at each call, so callers change the
 * data first and refresh afterwards. ShowCashLayer also hands the widgets' positions to
 * BattleDataMgr, where reward animations find their targets.
 */
#include "game/puzzle/battle/battle_ui.h"

#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/battle/gift_reward_box.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/cashout/first_redeem.h"
#include "game/screens/common/redeem_entries.h"
#include "runtime/engine/random.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using G003_battle::com_battle;
using G003_battle::com_prop;
using G003_battle::com_tip;

constexpr float kScoreCountSeconds = RewardConst::textTime * 0.5f;
constexpr float kHintGlowSeconds = 2;
// From a counter's corner to the middle of its icon.
constexpr Vec2 kCounterIcon{50, 70};

// Two decimals are kept, so 3.5 reads "$3.50".
std::string BalanceText(float amount) {
    return "$" + FormatNumber(amount, "0.00");
}

glm::vec3 Anchor(const Widget& widget, Vec2 offset = {0, 0}) {
    return {widget.Position() + offset, 0};
}

// Asked anew at each refresh, so a change of game type shows once the prop buttons are refreshed.
bool PropsAllowed() {
    return AllowsProps(BattleDataMgr::Instance().gameType);
}

const BattleData& Game() {
    return BattleDataMgr::Instance().battleData;
}

}  // namespace

// On a prop, btn_prop uses it and btn_buy opens the way to get more; both go straight to the
// controller, while the hint and the diamond counter pass through a check in this class first.
void BattleUI::OnOpenBefore(const Payload& /*args*/) {
    BattleUICtrl& ctrl = Ctrl();
    ui->com_jellyfish_1->btn_prop->OnClick({&ctrl, &BattleUICtrl::ClickElectricShockProp});
    ui->com_magnet_2->btn_prop->OnClick({&ctrl, &BattleUICtrl::ClickSameColorAbsorbProp});
    ui->com_hammer_3->btn_prop->OnClick({&ctrl, &BattleUICtrl::ClickDecomposeProp});
    ui->com_jellyfish_1->btn_buy->OnClick({&ctrl, &BattleUICtrl::OpenByElectricShockProp});
    ui->com_magnet_2->btn_buy->OnClick({&ctrl, &BattleUICtrl::OpenBySameColorAbsorbProp});
    ui->com_hammer_3->btn_buy->OnClick({&ctrl, &BattleUICtrl::OpenByDecomposeProp});
    ui->btn_pause->OnClick({&ctrl, &BattleUICtrl::OnPause});
    ui->btn_tip->OnClick({this, &BattleUI::OnHintClick});

    ui->btn_pp->OnClick(&RedeemEntries::CashEvent);
    ui->com_pp_5->btn_card->OnClick(&RedeemEntries::CashEvent);
    ui->com_pp_5->com_diamond->OnClick(&RedeemEntries::CashEvent);
    ui->btn_aws->OnClick(&RedeemEntries::ShowAwsRedeem);
    ui->com_diamond_4->com_diamond_0->OnClick({this, &BattleUI::OnDiamondBoxClick});
    ui->com_diamond_4->com_diamond->OnClick({this, &BattleUI::OnDiamondBoxClick});
    ui->btn_money->OnClick([] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::DailyActivityUI_Open); });

    BattleDataMgr::Instance().isCheckShowGiftUI = true;
}

void BattleUI::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::NewDays, [] { PreferencesMgr::Instance().SetCombodiamondLimit(0); });
}

// ShowCashLayer comes before HideRewardBar because it sets up the milestone icons and stores the
// anchors in either case. The bar's refreshes further down can hide the bar too, but they contain
// no step that shows it again.
void BattleUI::OnOpen(const Payload& /*args*/) {
    Ctrl().GiftBox().Attach(*this);
    const bool giftSwitch = CommonGlobal::Instance().GiftSwitch();
    ShowCashLayer(giftSwitch);
    if (!giftSwitch) HideRewardBar();
    UpdateTime();
    RestartClearData();
    CheckHint(false);
    RefreshBank();
    RefreshBankRate();
    Ctrl().SlotVisable();
    InitPropIcon();
    RefreshBattlePropBtn();
}

// Detach stops the gift's countdown and clears the box's handle to this view. The redeem countdown
// is stopped because its callbacks write to this screen's labels.
void BattleUI::OnClose() {
    Ctrl().GiftBox().Detach();
    firstRedeem_.Stop();
}

// The count starts from 0 and not from the number on display: going from 300 to 350 runs 0 to 350.
// The earlier tween is killed first, or two of them would write to the same label in turn.
void BattleUI::RefreshScoreDisplay() {
    scoreCount_.Kill();
    Label& label = *ui->text_curnumber;
    scoreCount_ = Tween::Value(label, 0, Game().CurScore(), kScoreCountSeconds,
                               [&label](int score) { label.SetText(ToText(score)); });
    ui->tra_score->Play();
}

void BattleUI::RefreshMaxScoreDisplay() {
    ui->text_scorenumber->SetText(ToText(PreferencesMgr::Instance().Max_score()));
}

void BattleUI::RefreshLevelDisplay() {
    ui->text_stagetext->SetText(ToText(Game().CurLevel()));
}

// A count still running would overwrite the plain number at its next step, so it is killed before
// the text is set.
void BattleUI::RestartClearData() {
    scoreCount_.Kill();
    ui->text_curnumber->SetText(ToText(Game().CurScore()));
    RefreshMaxScoreDisplay();
    RefreshLevelDisplay();
}

// A kind other than the electric shock and the absorb falls through to the hammer, so a new kind
// needs its own branch here.
com_prop& BattleUI::Prop(GivePorpType kind) const {
    if (kind == PropStock::kElectricShock) return *ui->com_jellyfish_1;
    return kind == PropStock::kSameColorAbsorb ? *ui->com_magnet_2 : *ui->com_hammer_3;
}

// Reads skinVO without a null check, so the model must have its skin before the screen opens. The
// absorb icon goes through the colour method, which keeps the model's colour and the shown icon
// together.
void BattleUI::InitPropIcon() {
    const BattleModel& model = Ctrl().Model();
    ui->com_jellyfish_1->btn_prop->gld_prop->SetUrl(model.SkinIconUrl(model.skinVO->electricPropIcon));
    ui->com_hammer_3->btn_prop->gld_prop->SetUrl(model.SkinIconUrl(model.skinVO->breakPropIcon));
    RamdonSameColorPropIcon(BlockColor::First);
}

// The mode outranks the count: without props there is no badge, otherwise a count of 0 shows the
// plus and a count of 3 shows the number. The text is written in each case, even when its page is
// hidden.
void BattleUI::RefreshPropNum(GivePorpType kind) {
    const int count = PropStock::Count(kind);
    const int badge = count > 0 ? com_prop::Dotnumber_number : com_prop::Dotnumber_plus;
    Prop(kind).cont_dotnumber->SetSelectedIndex(PropsAllowed() ? badge : com_prop::Dotnumber_no);
    Prop(kind).text_number->SetText(ToText(count));
}

void BattleUI::RefreshBattlePropBtn() {
    RefreshOnePropBtn(PropsAllowed());
    RefreshTwoPropBtn(PropsAllowed());
    RefreshThreePropBtn(PropsAllowed());
}

void BattleUI::RefreshOnePropBtn(bool enabled) {
    ui->com_jellyfish_1->SetEnabled(enabled);
    RefreshElectricPropNum();
}

void BattleUI::RefreshTwoPropBtn(bool enabled) {
    ui->com_magnet_2->SetEnabled(enabled);
    RefreshSameColorPropNum();
}

void BattleUI::RefreshThreePropBtn(bool enabled) {
    ui->com_hammer_3->SetEnabled(enabled);
    RefreshBreakPropNum();
}

// The model must take the colour before the URL is built, since the URL comes from the model's
// absorbIcon.
void BattleUI::RamdonSameColorPropIcon(BlockColor color) {
    BattleModel& model = Ctrl().Model();
    model.SetAbsorbColor(color);
    ui->com_magnet_2->btn_prop->gld_prop->SetUrl(model.SkinIconUrl(model.absorbIcon));
}

void BattleUI::RefreshPropIconShake() {
    if (!PropsAllowed()) return;
    // The pick is used as an index, so the size has to act as an exclusive upper end.
    const int pick = Random::Range(0, static_cast<int>(PropStock::kKinds.size()));
    Prop(PropStock::kKinds[pick]).btn_prop->tra_shake->Play();
}

// The glow and the hint have separate lives: after two seconds the timer ends the glow, but isHint
// stays true and the button stays light until a call with false.
void BattleUI::CheckHint(bool available) {
    isHint = available;
    ui->btn_tip->cont_showStatus->SetSelectedIndex(available ? com_tip::Showstatus_light : com_tip::Showstatus_dark);
    if (!available) return StopHintGlow();
    ui->tra_tips->Play();
    TimerUtil::GlobalSimpleTimer().AddTimer(kHintGlowSeconds, {this, &BattleUI::StopHintGlow});
}

void BattleUI::StopHintGlow() {
    ui->tra_tips->Stop();
    // Sets the image dark whatever alpha the transition had reached.
    ui->img_tips->SetAlpha(0);
}

void BattleUI::OnHintClick() {
    if (isHint) Ctrl().OnHint();
}

void BattleUI::DisPlayNewPlayerBlock(bool shown) {
    ui->gp_newPlayerBlock->SetVisible(shown);
}

// Opening the mask also hides the new player's block; closing it does not bring that block back.
void BattleUI::OpenDeadMask(bool shown) {
    ui->gp_deadMask->SetVisible(shown);
    if (!shown) return;
    DisPlayNewPlayerBlock(false);
    ui->tra_dead->Play();
}

// One label serves two balances: with the gift switch on it is the AWS amount in dollars, with it
// off the diamond count.
void BattleUI::RefreshDiamond() {
    const CommonGlobal& global = CommonGlobal::Instance();
    ui->com_diamond_4->text_battleDiamond->SetText(global.GiftSwitch() ? BalanceText(global.AWS())
                                                                       : global.DiamondsString());
}

void BattleUI::RefreshPPCard(float value) {
    ui->com_pp_5->text_battleDiamond->SetText(BalanceText(value));
}

void BattleUI::RefreshPPCardActive() {
    ShowCashLayer(true);
}

// Rewrites both counters with the dollar format and the stored balances. With the switch off the
// diamond counter holds no dollar amount, so nothing is touched.
void BattleUI::RefreshCashAfterFlyIn() {
    if (!CommonGlobal::Instance().GiftSwitch()) return;
    RefreshDiamond();
    RefreshPPCard(static_cast<float>(CommonGlobal::Instance().PP()));
}

// The header page and the visibility are set first and StoreAnchors runs last, so the stored
// positions are read from the layout that was just chosen.
void BattleUI::ShowCashLayer(bool shown) {
    const std::initializer_list<Handle<Widget>> layer{ui->com_pp_5, ui->btn_pp, ui->btn_aws, ui->btn_money,
                                                      ui->text_footnote};
    for (const Handle<Widget>& widget : layer) widget->SetVisible(shown);
    ui->cont_header->SetSelectedIndex(shown ? com_battle::Header_full : com_battle::Header_plain);
    ui->com_diamond_4->com_diamond_0->btn_prop->gift->SetSelectedPage(shown ? "on" : "off");
    ui->com_diamond_4->SetTouchable(shown);
    ShowMilestonePrizes(shown);
    RefreshDiamond();
    RefreshPPCard(static_cast<float>(CommonGlobal::Instance().PP()));
    StoreAnchors();
}

// RefreshPPCardActive can show the layer whatever the switch says, so a counter that can be
// touched does not prove that the switch is on.
void BattleUI::OnDiamondBoxClick() {
    if (CommonGlobal::Instance().GiftSwitch()) RedeemEntries::ShowAwsRedeem();
}

void BattleUI::SetPaypal() {
    BattleDataMgr& anchors = BattleDataMgr::Instance();
    anchors.paypalPos = Anchor(*ui->com_pp_5, kCounterIcon);
    anchors.paypalText = ui->com_pp_5->text_battleDiamond;
    anchors.paypalObject = ui->com_pp_5;
}

// The positions are snapshots, so a widget that moves later needs another call. Counters are aimed
// at their icon and the gift box at its centre: a box at (10, 20) sized 120 by 80 gives (70, 60).
// Prop buttons use their bare position.
void BattleUI::StoreAnchors() {
    BattleDataMgr& anchors = BattleDataMgr::Instance();
    SetPaypal();
    anchors.diamondPos = Anchor(*ui->com_diamond_4, kCounterIcon);
    anchors.battleText = ui->com_diamond_4->text_battleDiamond;
    anchors.diamondObject = ui->com_diamond_4;
    anchors.onePropPos = Anchor(*ui->com_jellyfish_1);
    anchors.twoPropPos = Anchor(*ui->com_magnet_2);
    anchors.threePropPos = Anchor(*ui->com_hammer_3);
    anchors.comGiftRewardPos = Anchor(*ui->com_giftreward, ui->com_giftreward->Size() / 2.0f);
    anchors.comGiftRewardText = ui->com_giftreward->text_diamondNum;
    anchors.comGiftRewardObject = ui->com_giftreward;
}

// Both redeem buttons show the time left until the offer's end, and then the word that replaces
// it.
void BattleUI::UpdateTime() {
    firstRedeem_.Start(FirstRedeemOffer::End(),
                       {this, [this](std::int64_t left) { ShowRedeemTime(Countdown::PaddedText(left)); }},
                       {this, [this] { ShowRedeemTime("REDEEM"); }});
}

void BattleUI::ShowRedeemTime(const std::string& text) {
    ui->btn_aws->text_time->SetText(text);
    ui->btn_pp->text_time->SetText(text);
}

}  // namespace tarvexo
