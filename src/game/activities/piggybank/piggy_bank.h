// The piggy bank: a second diamond balance that is emptied in portions, each for a video. The bank's level sets the
// portion. Withdrawals are capped per day, and several in a row start a cool-down, which a restart forgets.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/core/timer/timer.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class PiggyBankUI;
struct PiggyBankNewVO;

class PiggyBankModel final : public BaseModel {
public:
    static bool IsTopLevel();

    // Reads the bank anew from the player record.
    void InitBankData();

    int level = 0;
    int diamond = 0;
    int getDiamond = 0;  // one portion
    const PiggyBankNewVO* piggyBankVO = nullptr;
};

class PiggyBankUICtrl final : public ScreenCtrl<PiggyBankUI> {
public:
    PiggyBankUICtrl();
    void OpenUI(const Payload& args = {}) override;

    void OnReceiveDiamond();
    void OnUpGrade();
    void OnHelp();

    bool isMainUICooling = false;
    int mainUIMinuteTime = 0;
    int mainUISceondTime = 0;

private:
    void AddListener() override;

    void OnBankLevelUpDisplay();
    void Withdraw();
    void Credit(const PiggyBankNewVO& level);
    void StartCoolDown();
    void UpdateTimerMainUI();

    int mainUICount = 0;  // withdrawals since the last cool-down
    TimerHandle timer1;
};

}  // namespace tarvexo
