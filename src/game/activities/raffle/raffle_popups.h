// The four small windows around the raffle.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class LotteryRankUI;
class RaffleRewardPopUI;
class RaffleRulesUI;

// The past winners.
class LotteryRankUICtrl final : public ScreenCtrl<LotteryRankUI> {
public:
    LotteryRankUICtrl();
    void Init() override;
};

// The rules, shown to each player once. Shown or not, they end with CtrlMsg::NextRafflePopupsProcess.
class RaffleRulesUICtrl final : public ScreenCtrl<RaffleRulesUI> {
public:
    RaffleRulesUICtrl();
    void Init() override;
    void OpenUI(const Payload& args = {}) override;

private:
    void AddListener() override;
};

// The payload of C_OpenRaffleRewardUI.
enum class RaffleRewardPop { freeTacket = 0, reward = 1 };

// Announces a prize or the day's free ticket, and claims it once it has closed.
class RaffleRewardPopUICtrl final : public ScreenCtrl<RaffleRewardPopUI> {
public:
    RaffleRewardPopUICtrl();
    void Init() override;
    void OpenUI(const Payload& kind = {}) override;

private:
    Handle<BaseUI> unclaimed_;  // the last popup, until the end of its closing animation
};

// Tells of tickets gained (an int). Any number of banners may show; each closes itself.
class TicketBannerUICtrl final : public BaseUICtrl {
public:
    void Init() override;
    void OpenUI(const Payload& tickets = {}) override;
    // Takes the banner as a Handle<BaseUI>.
    void CloseUI(const Payload& banner = {}) override;

private:
    void AddListener() override;

    std::vector<std::shared_ptr<BaseUI>> banners_;
};

}  // namespace tarvexo
