// Keeps RaffleModel up to date, carries the raffle screens' requests to the server, and runs the popups that follow
// the opening of the raffle. The server holds the tickets, draws and pays.
#pragma once

#include "framework/core/app/base_ctrl.h"
#include "framework/core/timer/task_sequence.h"

namespace tarvexo {

class BaseS2CJsonProto;
struct S2C_common_raffle_extra_info;
struct S2C_common_raffle_history;

class RaffleCtrl final : public BaseCtrl {
public:
    void Init() override;

private:
    void AddListener() override;
    void AddServerListener() override;

    void FreshRaffleBasicInfo();
    void RequestC2S_common_raffle_extra_info();
    void RequestC2S_common_raffle_history();
    void OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& reply);
    void OnS2C_common_raffle_history(const S2C_common_raffle_history& reply);
    void OnConnectionLost() { c2sRaffleExtraInfo = c2sRafflehistoryInfo = false; }

    void RequestC2S_common_raffle_pool_buy_ticket(const Payload& row);
    void RaffleStatistic(int tickets);
    void RequestC2S_common_raffle_pool_free_ticket(const Payload& forVideo);
    void RequsetC2S_get_common_raffle_reward();
    void OnS2C_common_raffle_pool_buy_ticket(const BaseS2CJsonProto& reply);
    void OnS2C_common_raffle_pool_free_ticket(const BaseS2CJsonProto& reply);
    void OnS2C_get_common_raffle_reward(const BaseS2CJsonProto& reply);
    void AnnounceTickets(int tickets);

    void InitRafflePopupsProcess();
    void ShowRaffleRulesView(const TaskProcedure& step);
    void RaffleProcessFinish();
    void NextGameStartProcess();

    // A request of that kind awaits its reply.
    bool c2sRaffleExtraInfo = false;
    bool c2sRafflehistoryInfo = false;
    int ticketsOrdered_ = 0;  // by the last purchase request
    TaskProcedure pendingStep_;
};

}  // namespace tarvexo
