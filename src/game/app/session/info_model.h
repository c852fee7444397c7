// The server's info blocks about the player, as InfoCtrl has merged them so far. `basic` and `personal` exist from
// the login on, the invitation blocks from CtrlMsg::Info_Inited on.
#pragma once

#include <optional>
#include <string>

#include "framework/core/app/base_model.h"
#include "game/app/protocol/records/info_records.h"

namespace tarvexo {

class InfoModel final : public BaseModel {
public:
    // The registered model; throws when there is none.
    static InfoModel& Instance();

    std::optional<Basic>& basic() { return infoData.basic; }
    std::optional<Invite>& invite() { return infoData.invite; }
    std::optional<InviteWakeup>& wakeup() { return infoData.invite_wakeup; }

    // For writers: the block, created with its defaults when the server has sent none.
    Basic& EditBasic();
    SPEC_COIN_Basic& EditSpecCoin();
    Personal& EditPersonal();

    // What is missing reads as false or zero.
    bool GiftSwitch() const;
    // True while the player has *not* entered anyone's code; InvitedWakeUpGlobal::Invited is the opposite.
    bool Invited() const;
    // The nickname, or else the player's invitation code.
    std::string GetUserName() const;
    int Summary() const { return WakeupSummary().count; }
    int ActivedNumber() const { return WakeupSummary().count - WakeupSummary().active; }
    int SummaryTotal() const { return WakeupSummary().total; }
    int SummaryPending() const { return WakeupSummary().pending; }

    S2C_info_data infoData;

private:
    InviteWakeup_summary WakeupSummary() const;
};

}  // namespace tarvexo
