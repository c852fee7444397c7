// The home screen, the top bar, and the overlays that every feature uses.
#include "driver/samples.h"
#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/screens/common/toasts.h"

namespace tarvexo {
namespace {

// Shared by the congratulation and the two fly-in samples, so they show the same amount.
constexpr int kDiamonds = 120;
// Must stay above kSamples: objects in one file are built in order, and the list copies this one
// into its payloads.
const RewardTrasitionInfo kFlyIn{.newValue = kDiamonds};

// The table is read when the sample is opened. It must hold at least one row, because front() has
// no answer for an empty list.
void OfferDiamonds() {
    CommonGlobal::Instance().CongratulationToRewardAniFlow(kDiamonds, CommonVOModel::Instance().GetList().front(),
                                                           "value");
}

// The type and the number travel through the global, not the payload, so both are set before the
// message. The payload just picks the prize form of the tip.
void ShowPrizeTip(int type) {
    TarvexGlobal::Instance().NewTipsType = type;
    TarvexGlobal::Instance().NewTipsNumber = 2.5f;
    Send(UICtrlMsg::NewTipsUI_Open, NewTipsUICtrl::kShowPrize);
}

// The row count is left in the battle data, and the refresh message carries no payload. The two
// samples use 2 and 12 rows to get different looks.
void ShowCombo(int rows) {
    BattleDataMgr::Instance().battleData.curOneInputRemoveRow = rows;
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshPopCombo);
}

// Sets the level and loads the local data by hand, since no game is started here, and opens the
// banner last.
void ShowLevelBanner() {
    BattleDataMgr::Instance().battleData.SetCurLevel(3);
    BattleDataMgr::Instance().LoadLocalData();
    Send(UICtrlMsg_Logic::LeveltraUI_Open);
}

// The bar is opened before it is told to change, so the change has a bar to act on. The two
// messages go through different dispatchers.
void ShowEventBar() {
    Send(UICtrlMsg::BasicInfoUI_Open);
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg::ChangeBasicInfo, 1);
}

// The "{0}" in the text is passed on unfilled, with the value 5 beside it.
void OfferCardValue(const char* picture, const char* text) {
    CommonGlobal::Instance().ShowCongratulateRedeemView(picture, 5, text);
}

// Entries with a lambda call the game's own entry points or set state first; the rest send one
// message. The text payloads of the tips are sample wording and can be changed freely, but the
// names before the colon must match what `state` lists.
const Samples kSamples{
    {"MainUI", UICtrlMsg_Logic::MainUI_Open},
    {"BasicInfoUI", UICtrlMsg::BasicInfoUI_Open},
    {"BasicInfoUI:christmas", &ShowEventBar},
    {"CommonCongratulationUI", &OfferDiamonds},
    {"CommonCongratulationUI:level", [] { TarvexGlobal::Instance().CongratulationLevelUp(); }},
    {"CommonCongratulationUI:bank", [] { TarvexGlobal::Instance().CongratulationToBankAniFlow(1); }},
    {"CommonCongratulationUI:prop", [] { TarvexGlobal::Instance().SpinCongratulationToRewardAniFlow(2, 3); }},
    {"CommonCongratulationRedeemUI", [] { OfferCardValue("congreatulation_pp", "You've got {0} Paypal"); }},
    {"CommonCongratulationRedeemUI:aws", [] { OfferCardValue("congreatulation_aws", "You've got {0} Amazon"); }},
    {"RewardTransitionUI", UICtrlMsg::C_OpenRewardTrasitionUI, kFlyIn},
    {"LogicRewardTransitionUI", UICtrlMsg_Logic::OpenLogicRewardTrasitionUI, kFlyIn},
    {"TipsUI", UICtrlMsg::C_OpenTipsUI, "Watch video loading, Please try again."},
    {"LogicTipsUI", CtrlMsg_Logic::OpenTipsUI, "It's really a pity that you lost 30 diamonds"},
    {"NewTipsUI", [] { ShowPrizeTip(NewTipsUICtrl::kPhonePrize); }},
    {"NewTipsUI:cash", [] { ShowPrizeTip(0); }},
    {"ComboUI", [] { ShowCombo(2); }},
    {"ComboUI:excellent", [] { ShowCombo(12); }},
    {"LeveltraUI", &ShowLevelBanner},
    {"InputTipsUI", UICtrlMsg_Logic::InputTipsUI_Open},
    {"CommonMaskUI", UICtrlMsg::ZQ_CommonMaskUI_Open},
    {"HolderUI", UICtrlMsg::Card},
    {"WaterMaskUI", UICtrlMsg::WaterMaskUI_Open},
};

}  // namespace
}  // namespace tarvexo
