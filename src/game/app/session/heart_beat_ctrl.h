// Keeps the connection busy with one small request at a time and takes the server's clock from each answer. It does
// not judge the connection: after an unanswered beat it is silent until an answer or the next login.
#pragma once

#include <memory>

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

class TimerInfo;
struct S2C_heartbeat;

class HeartBeatCtrl final : public BaseCtrl {
public:
    // Takes effect at the next login.
    void SetHeartBeatTime(int seconds) { heartBeatTime = seconds; }

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnDispose() override { StopTimer(); }
    void OnLoginSucceed();
    void OnS2C_heartbeat(const S2C_heartbeat& message);
    void Beat();
    void StopTimer();

    int heartBeatTime = 6;
    bool hasServerHeartBeat = true;  // no beat is waiting for its answer
    std::shared_ptr<TimerInfo> heartBeatTimer;
};

}  // namespace tarvexo
