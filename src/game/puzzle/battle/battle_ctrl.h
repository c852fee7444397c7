// Runs the battle screen: passes the board's news on to the view, carries out its buttons, pays what a level-up or a
// combo earns, and turns a lost game into the game-over screen. Without a view it ignores what only concerns the view.
#pragma once

#include <memory>

#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/session/reward_records.h"
#include "game/puzzle/battle/prop_stock.h"

namespace tarvexo {

class BattleModel;
class BattleUI;
class GiftRewardBox;
struct S2C_update_spec_coin;

class BattleUICtrl final : public ScreenCtrl<BattleUI> {
public:
    BattleUICtrl();
    ~BattleUICtrl() override;

    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // Shows this cash-card balance.
    void RefreshPP(float value);
    // False from the last second of a gift's countdown until that gift is settled; a game must not end meanwhile.
    bool IsCanClose() const;

    // ---- For the view

    BattleModel& Model() const { return *model; }
    GiftRewardBox& GiftBox() const { return *giftBox_; }

    // Uses the prop, or offers more when none is left.
    void ClickProp(GivePorpType kind);
    void OpenByProp(GivePorpType kind);
    void ClickElectricShockProp() { ClickProp(PropStock::kElectricShock); }
    void ClickSameColorAbsorbProp() { ClickProp(PropStock::kSameColorAbsorb); }
    void ClickDecomposeProp() { ClickProp(PropStock::kDecompose); }
    void OpenByElectricShockProp() { OpenByProp(PropStock::kElectricShock); }
    void OpenBySameColorAbsorbProp() { OpenByProp(PropStock::kSameColorAbsorb); }
    void OpenByDecomposeProp() { OpenByProp(PropStock::kDecompose); }
    void OnHint();
    void OnPause();
    // Tells the board whether there is a reward bar for its row light to fly to.
    void SlotVisable();
    // Whether the combo reward has cooled down.
    static bool ComboTime();

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;
    template <class Dispatcher, class Handler>
    void ListenWhileOpen(Dispatcher&& dispatcher, MsgId id, Handler handler);

    void SendPropToBoard(GivePorpType kind);
    void RestartClearData();
    void ClearBankData();
    void OnBankLevelUpDisplay();
    void RefreshComDiamondsBarPos();
    void changePP();
    void On_S2C_update_spec_coin(const S2C_update_spec_coin& message);

    void GetLevelUpDiamond();
    void RefreshPopLevel();
    void ClosePopLevel();
    void RefreshPopCombo();
    void ClosePopCombo();
    void OpenDeadMask();
    void OnHideDeadMask();

    Handle<BattleModel> model;
    std::unique_ptr<GiftRewardBox> giftBox_;
    int lightIndex = 1;  // the reward bar's lit stage
};

}  // namespace tarvexo
