// The figures of invitations and friend wake-up, derived from the login reply and the server's info blocks.
// A block that the server has not sent reads as empty.
#pragma once

#include <string>

#include "framework/core/app/singleton.h"
#include "game/app/protocol/records/conf_records.h"
#include "game/app/protocol/records/info_records.h"

namespace tarvexo {

class InfoModel;
class LoginModel;

class InvitedWakeUpGlobal final : public Singleton<InvitedWakeUpGlobal> {
public:
    void Init();

    // The player's own code, and the link that carries it.
    std::string InvitedCode() const;
    std::string InvitedLink() const;
    // The player has entered someone's code.
    bool Invited() const;
    // Diamonds for entering a code, and for each friend who enters the player's.
    double BeInviteReward() const;
    double InvitedObtain() const;
    std::string InvitedObtainString() const;
    double InviteTotalObtain() const { return InvitedObtain() * Summary(); }
    std::string InviteTotalObtainString() const;

    int Summary() const;        // invited friends
    int ActivedNumber() const;  // those of them who are not active
    int SummaryTotal() const;
    int SummaryPending() const;  // rewards waiting to be collected

    const Personal& PersonalData() const;
    const InviteWakeup& InviteWakeUpData() const;
    const Conf& ConfData() const;

private:
    Handle<InfoModel> infoModel;
    Handle<LoginModel> loginModel;
};

}  // namespace tarvexo
