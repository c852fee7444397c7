/*
 * Keeps the requested ads in a queue whose front is the one on screen. Advance adds time to that
 * front ad and closes it when its time is up; Close reports the result and announces the next ad.
 * The outcome and online fields decide whether a video is accepted and how it ends.
 */
#include "host/ad_player.h"

#include <algorithm>
#include <utility>

#include "framework/platform/bridge/host_callback.h"
#include "framework/platform/channel/channel_records.h"

namespace tarvexo::host {
namespace {

constexpr const char* kNetworkName = "desktop";
constexpr float kSkipSeconds = 0.5f;

void Tell(const char* callback) {
    HostBridge::SendCallback(callback, kNetworkName);
}

}  // namespace

void AdPlayer::PreloadVideo() const {
    // A failure is not reported: the game answers one with another preload.
    Tell(HostCallback::onVideoAdLoadStart);
    if (IsVideoLoaded()) Tell(HostCallback::onVideoAdLoaded);
}

void AdPlayer::ShowVideo(const std::string& placement) {
    // The game keeps one callback only, so a second request shares the video that is already there.
    if (std::ranges::find(ads_, Kind::Video, &Ad::kind) != ads_.end()) {
        Tell(HostCallback::onVideoAdOpen);
    } else if (!IsVideoLoaded() || outcome == VideoOutcome::Fail) {
        // Fail differs from Unloaded in that IsVideoLoaded still says yes, and the refusal comes
        // here, when the video is asked for.
        Tell(HostCallback::onVideoAdFaiToLoaded);
    } else {
        Enqueue({.kind = Kind::Video, .placement = placement, .closesEarly = outcome == VideoOutcome::Skip});
    }
}

void AdPlayer::ShowInterstitial(const std::string& placement) {
    if (online) {
        Enqueue({.kind = Kind::Interstitial, .placement = placement});
    } else {
        // Offline the close is reported without an ad, so a game that waits for it can go on.
        Tell(HostCallback::onInterstitialAdClose);
    }
}

void AdPlayer::Enqueue(Ad ad) {
    ads_.push_back(std::move(ad));
    // An ad behind another one is announced by Close, once it reaches the front.
    if (ads_.size() == 1) AnnounceFront();
}

void AdPlayer::AnnounceFront() const {
    const Ad& ad = ads_.front();
    if (ad.kind == Kind::Video) Tell(HostCallback::onVideoAdOpen);
    const C2S_ad_event_data event{.sdk = kNetworkName,
                                  .type = ad.kind == Kind::Video ? "video" : "interstitial",
                                  .id = ad.placement,
                                  .name = ad.placement,
                                  .event = "show"};
    HostBridge::SendCallback(HostCallback::onAdEvent, ToJsonText(event));
}

void AdPlayer::Advance(float seconds) {
    if (ads_.empty()) return;
    Ad& ad = ads_.front();
    ad.elapsed += seconds;
    // A skipped video ends after half a second, before the time that earns its reward.
    if (ad.elapsed >= (ad.closesEarly ? kSkipSeconds : DesktopHost::kAdSeconds)) Close();
}

void AdPlayer::Click() const {
    if (Showing() && Showing()->kind == Kind::Video) Tell(HostCallback::onVideoAdClick);
}

void AdPlayer::Close() {
    if (ads_.empty()) return;
    // Taken out by value, because pop_front destroys the element and the lines below still read
    // its kind and elapsed time.
    const Ad ad = std::move(ads_.front());
    ads_.pop_front();
    if (ad.kind == Kind::Interstitial) {
        Tell(HostCallback::onInterstitialAdClose);
    } else {
        // The reward is told before the close, and needs the full running time even if Close was
        // called from outside.
        if (!ad.closesEarly && ad.elapsed >= DesktopHost::kAdSeconds) Tell(HostCallback::onVideoAdRewarded);
        Tell(HostCallback::onVideoAdClosed);
    }
    if (!ads_.empty()) AnnounceFront();
}

}  // namespace tarvexo::host
