// Turns the server's invitation data into screen messages for the reward layer's invitation page, open or not.
#pragma once

#include <string>

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

struct S2C_info;
struct S2C_invited;

// The payload of UpdateUI_InviteConfig.
struct InviteConfigData {
    std::string InviteCode;
    std::string InviteLink;
    int BeInvitedReward = 0;  // for the code's owner
    int InviteReward = 0;     // for the invited friend
};

// The payload of UpdateUI_InviteInfo.
struct InviteInfoData {
    int InviteCount = 0;
    int InviteCoin = 0;
};

class ZqInviteCtrl final : public BaseCtrl {
public:
    // The player has entered a code; also true while that is not known.
    bool isInvited() const;
    // Sends UpdateUI_InviteConfig at once; UpdateUI_InviteInfo follows with the server's answer.
    void fetchInviteInfo();
    // Answered by UpdateUI_BeInviteStatus.
    void doBeInvite(const std::string& inviteCode);

    void setInviteConfigData(const InviteConfigData& config);
    void setInviteInfoData(const InviteInfoData& info);

private:
    void AddServerListener() override;
    void On_S2C_info(const S2C_info& message);
    void On_S2C_invited(const S2C_invited& message);
};

}  // namespace tarvexo
