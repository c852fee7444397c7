// The strip through which announcements scroll. It opens by itself while CommonConst::OpenBroadcastFunc allows it, and
// closes when the last one has left.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class BroadcastUI;
struct S2C_broadcast;
struct S2C_broadcast_data;

class BroadcastUICtrl final : public ScreenCtrl<BroadcastUI> {
public:
    BroadcastUICtrl();

    void Init() override;

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnS2C_broadcast(const S2C_broadcast& message);
    void OnInternalBroadcast(const Payload& broadcast);
    void AddBroadcast(const S2C_broadcast_data& broadcast);
    void EnableBroadcastFunc();
    void Reopen();
};

}  // namespace tarvexo
