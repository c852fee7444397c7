// What ChannelMgr needs of the game above it. The launcher hands an implementation to ChannelMgr::SetGameServices.
#pragma once

#include <string>

namespace tarvexo {

struct ShareLinkPair {
    std::string whatsapp;
    std::string more;
};

class ChannelGameServices {
public:
    virtual ~ChannelGameServices() = default;

    // From the login reply.
    virtual bool IsNewUser() const = 0;
    virtual double InterstitialSwitch() const = 0;  // basic.IDP; 0 means no interstitials
    virtual ShareLinkPair ShareLinks() const = 0;   // conf.share_links

    // The common table's "InterstitialLimit", and the player's count for today ("interstitialLimit").
    virtual float DailyInterstitialLimit() const = 0;
    virtual int InterstitialsShownToday() const = 0;
    virtual void SetInterstitialsShownToday(int count) = 0;
    // Runs the 3-2-1 overlay on "Canvas" (PPTips::OtherInterstital), which ends in ChannelMgr::Interstitial.
    virtual void StartInterstitialCountdown() = 0;

    // The game's own tips screen (CommonGlobal::ShowTips).
    virtual void ShowTips(const std::string& text) = 0;
};

}  // namespace tarvexo
