// The display around the board: score, level, props, hint, balances and the long-term reward bar. When it opens it
// tells BattleDataMgr where rewards fly to.
#pragma once

#include <string>

#include "framework/ui/screen/screen_view.h"
#include "game/puzzle/battle/battle_ctrl.h"
#include "game/puzzle/board/block_types.h"
#include "game/reward/core/countdown.h"
#include "ui/G003_battle.h"

namespace tarvexo {

class BattleUI final : public ScreenView<G003_battle::com_battle, BattleUICtrl> {
public:
    void RefreshScoreDisplay();
    void RefreshMaxScoreDisplay();
    void RefreshLevelDisplay();
    // Score, best score and level at once, without counting.
    void RestartClearData();

    G003_battle::com_prop& Prop(GivePorpType kind) const;
    void RefreshPropNum(GivePorpType kind);
    void RefreshElectricPropNum() { RefreshPropNum(PropStock::kElectricShock); }
    void RefreshSameColorPropNum() { RefreshPropNum(PropStock::kSameColorAbsorb); }
    void RefreshBreakPropNum() { RefreshPropNum(PropStock::kDecompose); }
    // Enables the props, unless the mode has none, and shows their counts.
    void RefreshBattlePropBtn();
    // One button each: the electric shock, the absorb and the hammer.
    void RefreshOnePropBtn(bool enabled);
    void RefreshTwoPropBtn(bool enabled);
    void RefreshThreePropBtn(bool enabled);
    void RamdonSameColorPropIcon(BlockColor color);
    void RefreshPropIconShake();
    void CheckHint(bool available);

    void DisPlayNewPlayerBlock(bool shown);
    void OpenDeadMask(bool shown);

    void RefreshDiamond();
    void RefreshPPCard(float value);
    // Brings in the cash layer. Nothing takes it away again while the screen is open.
    void RefreshPPCardActive();
    // A fly-in leaves a bare number in the counter.
    void RefreshCashAfterFlyIn();
    void SetPaypal();

    // ---- The reward bar (battle_ui_reward_bar.cpp)

    // Fills the bar, and offers the long-term reward when the best score has reached a new milestone.
    void RefreshLaoHuJi();
    // The milestones' labels.
    void RefreshBankRate();
    // The bar and the piggy bank's loss figure.
    void RefreshBank();
    // What the piggy bank would lose now, for the revive offer.
    void InitLoseBankDiamond();
    void RefreshBankRatePos(int stage);
    bool IsRewardBarVisible() const { return ui->com_diamondsBar->Visible(); }

private:
    // The parts that the two classes of milestone have in common.
    struct Milestone {
        Widget& widget;
        PageController& light;
        Label& score;
        Widget& diamondIcon;
        Widget& cashIcon;
    };

    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;
    void AddListener() override;

    void InitPropIcon();
    void StoreAnchors();
    void ShowCashLayer(bool shown);
    void OnDiamondBoxClick();
    void OnHintClick();
    void StopHintGlow();
    void UpdateTime();
    void ShowRedeemTime(const std::string& text);

    Milestone MilestoneAt(int stage) const;
    void ShowMilestonePrizes(bool withCash);
    void AdvanceLongTermReward();
    void RefreshDiamondLight(int stage);
    void DimMilestones();
    void HideRewardBar();

    Countdown firstRedeem_;
    Tween scoreCount_;
    bool isHint = false;
};

}  // namespace tarvexo
