// Buys the piggy bank's next level with diamonds. Each video takes the same fraction off what is left of the price.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class BankLevelUpUI;
struct PiggyBankNewVO;

class BankLevelUpModel final : public BaseModel {
public:
    // Reads the bank anew; a stored price of 0 stands for the full one.
    void InitBankData();
    // After a level-up: stores the new level's full price.
    void RefreshBankData();
    // The whole diamonds that the next video would save.
    int Saving() const;

    int level = 0;
    int upGradeDiamond = 0;  // the price, as a negative change
    int getDiamond = 0;
    int nextGetDiamond = 0;  // left as it was at the top level
    const PiggyBankNewVO* piggyBankVO = nullptr;
};

class BankLevelUpUICtrl final : public ScreenCtrl<BankLevelUpUI> {
public:
    BankLevelUpUICtrl();
    void OpenUI(const Payload& args = {}) override;

    void DiamondToLevelUp();
    void AdsToLevelUp();

private:
    void Discount();
};

}  // namespace tarvexo
