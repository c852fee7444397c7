// The battle screen's long-term reward bar.
#include "framework/core/timer/timer_util.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/battle/battle_model.h"
#include "game/puzzle/battle/battle_ui.h"
#include "game/puzzle/battle/reward_bar_rules.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using G003_battle::com_progressStage;
using RewardBarRules::kStages;

constexpr float kLightSeconds = 3;
constexpr int kFirstCashStage = 3;

// Indexed by stage - 1, so the order must follow the stages on the bar.
constexpr void (PreferencesMgr::*kSetStageFlag[kStages])(bool) = {
    &PreferencesMgr::SetBankFirstGetTrue, &PreferencesMgr::SetBankSecondGetTrue, &PreferencesMgr::SetBankThirdGetTrue,
    &PreferencesMgr::SetBankFourthGetTrue};

}  // namespace

// Stages count from 1. The last one has a widget class of its own and cannot share an array with
// the first three, hence the generic lambda and the separate branch. A stage outside 1 to 4 fails
// in at(). The result holds references into the screen's widgets, so it must not outlive them.
BattleUI::Milestone BattleUI::MilestoneAt(int stage) const {
    const auto partsOf = [](const auto& each) -> Milestone {
        return {*each, *each->cont_diamond, *each->text_progresssStage1, *each->img_diamond, *each->img_cash};
    };
    const auto& bar = *ui->com_diamondsBar;
    if (stage == kStages) return partsOf(bar.gp_progresssStage4);
    return partsOf(std::array{bar.gp_progresssStage1, bar.gp_progresssStage2, bar.gp_progresssStage3}.at(stage - 1));
}

// With cash, stages 3 and 4 show the cash icon and stages 1 and 2 the diamond; without cash, all
// four show the diamond.
void BattleUI::ShowMilestonePrizes(bool withCash) {
    for (int stage = 1; stage <= kStages; ++stage) {
        const bool isCash = withCash && stage >= kFirstCashStage;
        MilestoneAt(stage).cashIcon.SetVisible(isCash);
        MilestoneAt(stage).diamondIcon.SetVisible(!isCash);
    }
}

void BattleUI::RefreshLaoHuJi() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const std::vector<int> milestones = BattleModel::Milestones();
    // The saved index is the last milestone rewarded, counted from 1: with 8 milestones, an index
    // of 8 means that none is left and the bar goes.
    if (prefs.LongTermGpCardCurrentIndex() >= std::ssize(milestones)) return HideRewardBar();
    if (std::ssize(milestones) < kStages) return;

    const float best = BattleModel::BestScore();
    // A best score above every group shown only hides the bar and is offered nothing.
    const auto group = RewardBarRules::FilledGroup(milestones, best);
    if (!group) return HideRewardBar();
    const int stage = RewardBarRules::StageOf(*group, best);
    (prefs.*kSetStageFlag[stage - 1])(true);
    RefreshDiamondLight(stage);
    ui->com_diamondsBar->pb_diamonds->SetMax(RewardBarRules::kFullBar);
    ui->com_diamondsBar->pb_diamonds->SetValue(RewardBarRules::FillOf(*group, best));
    AdvanceLongTermReward();
}

// Several milestones at once earn one reward, that of the last.
void BattleUI::AdvanceLongTermReward() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const int reached = RewardBarRules::LastReached(BattleModel::Milestones(), BattleModel::BestScore());
    // The saved index keeps a milestone from being rewarded twice. With 3 saved, reaching 3 does
    // nothing, while reaching 5 saves 5 and calls LongReward once.
    if (reached <= prefs.LongTermGpCardCurrentIndex()) return;
    // Saved before the reward is offered, so a refresh that happens meanwhile finds nothing new.
    prefs.SetLongTermGpCardCurrentIndex(reached);
    TarvexGlobal::Instance().LongReward();
    RefreshBankRate();
}

// A table with fewer milestones than stages leaves the labels as they are, because a full group is
// needed to index them.
void BattleUI::RefreshBankRate() {
    const std::vector<int> milestones = BattleModel::Milestones();
    if (std::ssize(milestones) < kStages) return;
    const auto group = RewardBarRules::LabelledGroup(milestones, BattleModel::BestScore());
    if (!group) return HideRewardBar();
    for (int stage = 1; stage <= kStages; ++stage) MilestoneAt(stage).score.SetText(ToText((*group)[stage - 1]));
}

void BattleUI::RefreshBank() {
    RefreshLaoHuJi();
    InitLoseBankDiamond();
}

void BattleUI::InitLoseBankDiamond() {
    BattleDataMgr::Instance().loseDiamond = Ctrl().Model().BankLoss();
}

// The milestone sits inside the bar, so its place is converted to root coordinates.
void BattleUI::RefreshBankRatePos(int stage) {
    BattleDataMgr::Instance().bankRatePos = MilestoneAt(stage).widget.LocalToRoot();
}

void BattleUI::RefreshDiamondLight(int stage) {
    MilestoneAt(stage).light.SetSelectedIndex(com_progressStage::Diamond_light);
    // The timer dims every stage, so it need not remember which one was lit.
    TimerUtil::GlobalSimpleTimer().AddTimer(kLightSeconds, {this, &BattleUI::DimMilestones});
}

void BattleUI::DimMilestones() {
    for (int stage = 1; stage <= kStages; ++stage) {
        MilestoneAt(stage).light.SetSelectedIndex(com_progressStage::Diamond_normal);
    }
}

// The controller is called after the bar is hidden, so IsRewardBarVisible() already answers false
// if it asks.
void BattleUI::HideRewardBar() {
    ui->com_diamondsBar->SetVisible(false);
    ui->img_tip->SetVisible(false);
    Ctrl().SlotVisable();
}

}  // namespace tarvexo
