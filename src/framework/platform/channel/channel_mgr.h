// The game's service over the host channel: rewarded videos with one result for the caller, gated interstitials,
// statistics, sharing, reminders scheduled by the server, and platform tips. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "framework/core/event/subscriber.h"
#include "framework/platform/channel/ads_const.h"
#include "framework/platform/channel/channel_game_services.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

class AndroidChannelApi;
class TimerInfo;

class ChannelMgr final : public BaseMgr<ChannelMgr>, private Subscriber {
public:
    using ResultCallback = Delegate<void(bool)>;
    using EventParameters = OrderedMap<std::string, std::string>;

    static constexpr const char* VideoAdFailedInfo = "Watching video failed, Please try again.";
    static constexpr const char* VideoAdLoadingInfo = "Watch video loading, Please try again.";
    ChannelMgr();
    ~ChannelMgr() override;

    // The `maxSecond` that accepts any duration.
    static constexpr double kNoTimeLimit = 4294967295.0;

    // Holds across restarts. Operations that need the game throw until it is set.
    static void SetGameServices(std::shared_ptr<ChannelGameServices> services);

    void Init() override;
    void StartUp() override;
    void Dispose() override;

    // Rewarded video. The callback gets true when the video was watched to its reward, at its close; false when it
    // was skipped, failed or (at once) was not loaded. A second video replaces a callback that is still waiting.
    // Bind the callback to a controller or model: one whose owner has gone pays nothing.
    void ShowVideoAd(ResultCallback callback, const std::string& param = {});
    void ShowVideoAd(const std::string& videoAdId, ResultCallback callback, const std::string& param);
    // Sends no statistics parameter, whatever `param` says.
    void ShowZQVideoAd(ResultCallback callback, const std::string& param = {});
    void PreloadVideoAd();
    void PreloadVideoAd(const std::string& videoAdId);

    // The observer is told whether a video is ready, now and whenever that changes.
    void StartBindVideoAdState(ResultCallback observer);
    void EndBindVideoAdState();
    void RefreshVideoAdState();

    // Interstitials. The Show operations apply the server's switch and the daily limit and then start the game's
    // countdown; they never call their callback.
    bool CanShowInterstitial();
    bool isPreLoadIntersititialAd();
    void ShowInterstitialAd(const std::string& adPlacement = {}, ResultCallback callBack = {});
    void ShowClosePanelInterstitialAd(ResultCallback callBack = {});
    void ShowGetRewardInterstitialAd(ResultCallback callBack = {});
    void ShowGameEndInterstitialAd(ResultCallback callBack = {});
    void ShowZQGameEndInterstitialAd(ResultCallback callBack = {});
    void ShowZQGameBackInterstitialAd(ResultCallback /*callBack*/ = {}) {}
    // Shows one now and counts it; the callback gets true when it closes.
    void Interstitial(const std::string& adPlacement, ResultCallback callBack = {});
    void preClosePanelLoadInterstitialAd();
    void preGetRewardLoadInterstitialAd();
    void preGetRewardInterstitialAd();
    void PreloadZQGameBackInterstitialAd();

    void ShowZQBanner();
    void HideZQBanner();
    static inline bool isShowBanner = false;

    // Statistics.
    void SendStatisticEvent(const std::string& eventKey);
    void SendStatisticEventWithParam(const std::string& eventKey, const std::string& param);
    void SendStatisticEventWithTime(const std::string& eventKey, int time);
    void StartStatisticTimeEvent(const std::string& eventKey);
    // Reports the milliseconds since the start, when they are above 0 and at most `maxSecond`.
    void EndStatisticTimeEvent(const std::string& eventKey, double maxSecond = kNoTimeLimit);
    void DeleteStatisticTimeEvent(const std::string& eventKey);
    void SendFBEvent(const std::string& key);
    void SendFBEvent(const std::string& key, double value);
    void SendFBEvent(const std::string& key, const std::string& value);
    void SendFBEvent(const std::string& key, const EventParameters& parameters);
    void SendFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
    void SendFBEvent(const std::string& key, double valueToSum, const EventParameters& parameters);
    void SendAdEvent(const std::string& adType, const std::string& adEvent, const std::string& gameEntry);
    // Sends the install referrer, which the host keeps until a send succeeds.
    void SendAdwords();

    // The result comes back as ChannelRawMsg::ShareSuccess.
    void Share(const std::string& code, bool isWhitelist);

    // Reminders. SendPush counts from today's local midnight, the other two from now.
    void SendPush(const std::string& type, const std::string& content, const std::string& title, int dayOffset,
                  int hour, int minute, int interval);
    void SendOncePush(const std::string& type, const std::string& content, const std::string& title, int hour);
    void SendTestPush(const std::string& type, const std::string& content, const std::string& title, int second);
    void SendClearPush(const std::vector<std::string>& types);

    void ZQCopy(const std::string& content);
    void ZQContactUs(const std::string& error, const std::string& email);
    static AndroidChannelApi* api();

private:
    void InitTimer();
    void OnCheckVideoAd();
    bool QueryVideoReady();
    void WaitForVideo();
    void SetPolling(bool isPolling);
    void AnswerVideo(bool isRewarded);

    void OnInterstitialAdClose();
    void OnVideoAdFaiToLoaded();
    void OnVideoAdOpen();
    void OnVideoAdRewarded();
    void OnVideoAdClosed();
    void OnAdEvent(const Payload& text);
    void OnLoginBindToken(const Payload& text);
    void OnShowPlatformTipsUI(const Payload& text);

    ResultCallback interstitialAdCallBack;
    ResultCallback videoAdCallBack;
    ResultCallback onVideoAdStateFunc;
    std::map<std::string, double> timeEventStatisticDict;
    std::shared_ptr<TimerInfo> videoAdCheckTimer;
    bool isVideoAdFinish = false;
    bool isReward = false;
};

}  // namespace tarvexo
