// The game's named reports about the cash card and the gift switch. Each goes to the user session and to the host's
// statistics.
#pragma once

#include "framework/core/app/base_ctrl.h"
#include "framework/core/event/preferences_dispatcher.h"

namespace tarvexo {

class StatisticCtrl final : public BaseCtrl {
public:
    // The registered controller; throws when there is none.
    static StatisticCtrl& Instance();

    void PayPal_impression();
    void Paypal_homepage();
    void PayPal_click();
    void PayPal_reward_success();
    void PayPal_turn_on();
    void Gifts_switch_open_duration();
    bool giftsSwitch() const;

private:
    void AddListener() override;
    void DoStatistic();
    void OnCoinChange(const ChangeValue<double>& change);
};

}  // namespace tarvexo
