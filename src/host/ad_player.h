// Runs the placeholders that stand in for rewarded videos and interstitials, one at a time, and tells the game how
// each went through the host's callbacks.
#pragma once

#include <deque>
#include <string>

#include "host/desktop_host.h"

namespace tarvexo::host {

class AdPlayer {
public:
    enum class Kind { Video, Interstitial };

    struct Ad {
        Kind kind;
        std::string placement;
        bool closesEarly = false;
        float elapsed = 0;
    };

    bool IsVideoLoaded() const { return online && outcome != VideoOutcome::Unloaded; }
    void PreloadVideo() const;
    void ShowVideo(const std::string& placement);
    void ShowInterstitial(const std::string& placement);

    // Null when nothing is on screen.
    const Ad* Showing() const { return ads_.empty() ? nullptr : &ads_.front(); }
    void Advance(float seconds);
    void Click() const;
    // A video that is closed before its end gives no reward.
    void Close();

    VideoOutcome outcome = VideoOutcome::Complete;
    bool online = true;

private:
    void Enqueue(Ad ad);
    void AnnounceFront() const;

    std::deque<Ad> ads_;
};

}  // namespace tarvexo::host
