// Every service of the host as one operation, spelt as the host spells it. This base answers without a host:
// fixed values, log lines and simulated callbacks.
#pragma once

#include <string>

#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

// Forward declarations are enough here: SceneObject appears as a reference, AndroidChannelApi as a
// pointer and inside Handle.
class AndroidChannelApi;
class SceneObject;

// None of the virtuals is pure, so a subclass overrides just what its host does differently.
// Channel owns the instance in use and hands it out as a BaseChannel.
class BaseChannel {
public:
    virtual ~BaseChannel() = default;

    // Puts the host bridge on `object`.
    virtual void Init(SceneObject& object);
    // The reference points into this object, so copy the text if it must outlive the channel.
    const std::string& GetChannelDesc() const { return channelDesc; }
    AndroidChannelApi* GetCBApi() const;

    // Device and application facts.
    virtual std::string lang();
    virtual std::string dev_fac();
    virtual int sdk_int();
    virtual std::string dev_model();
    virtual bool isRoot();
    virtual bool isProxy();
    virtual bool isVPN();
    virtual std::string idfa();
    virtual std::string ids();  // JSON object text, or empty
    virtual std::string pg();
    virtual int ver_code();
    virtual std::string ver();
    virtual std::string os_ver();
    virtual std::string channel();
    virtual std::string imsi();
    virtual std::string aid();
    virtual std::string umid();
    virtual std::string hash();
    // Channel::Init derives the channel type from this answer: true gives LocalDebug, false gives
    // NetRelease. It is asked twice there, so the answer has to stay the same between the calls.
    virtual bool debug();
    virtual std::string network();

    // Account. The phone check and the two sign-ins answer on ChannelDispatcher.
    virtual std::string getFirebaseToken();
    virtual bool firebaseIsLogin();
    // An empty result tells ChannelMgr::SendAdwords that there is nothing to send.
    virtual std::string getAdWords();
    // ChannelMgr::SendAdwords calls this after a send that succeeded, so an unsent referral is
    // kept for the next try.
    virtual void clearAdWords();
    virtual void firebaseSignOut();
    virtual void accountKitTokenCheck(const std::string& mobile);
    virtual void facebookLogin();
    virtual void googleLogin();
    virtual void sendUID(const std::string& uid);

    // System services.
    virtual void directorInitSuccess();
    virtual void hideSplashPage();
    virtual void feedback(const std::string& mailbox = {});
    virtual void copy(const std::string& copy, const std::string& hint);
    // The text is a JSON object; ChannelMgr::Share fills its whatsapp and more fields.
    virtual void share(const std::string& jsonShareContent);
    virtual void toast(const std::string& s);
    virtual void openAppInGooglePlay();
    virtual void updateApp(const std::string& json);

    // Advertising.
    virtual void setAdConfig(const std::string& adsConfig);
    virtual void setAdLimitConfig(const std::string& adLimitJson);
    virtual void setIntstitlAdInterval(int timeInterval);
    virtual void preLoadInterstitialAd(const std::string& placementKey);
    virtual bool isPreLoadIntersititialAd(const std::string& placementKey);
    virtual void showInterstitialAd(const std::string& placementKey);
    // May be called again for a placement that is still loading: ChannelMgr repeats the request on
    // each poll that finds no video.
    virtual void preLoadVideoAd(const std::string& placementKey);
    virtual bool isPreLoadVideoAdSuccess(const std::string& placementKey);
    // Gives no result here: ChannelMgr learns the outcome from ChannelRawMsg messages on
    // ChannelDispatcher. It passes 0 as viewId.
    virtual void showVideoAd(const std::string& placementKey, int viewId);
    virtual void showBannerAdView();
    virtual void hideBannerAdView();
    virtual void showCenterBannerAdView();
    virtual void hideCenterBannerAdView();
    virtual void openFyber();
    virtual void openIronsource();
    virtual void openTayjor();

    // Other applications.
    virtual void openAppInGooglePlayByPg(const std::string& pg);
    virtual void openWebPage(const std::string& url);
    virtual bool checkAppInstalled(const std::string& pg);
    virtual void openApp(const std::string& pg);

    // Statistics.
    virtual void onEvent(const std::string& key);
    virtual void onEventParam(const std::string& key, const std::string& value);
    // ChannelMgr reports measured durations through this one, in milliseconds.
    virtual void onEventValue(const std::string& key, int value);
    virtual void onFBEvent(const std::string& key);
    virtual void onFBEvent(const std::string& key, double value);
    // The value may itself be JSON text, since ChannelMgr::SendFBEvent passes a whole parameter
    // set this way.
    virtual void onFBEvent(const std::string& key, const std::string& value);
    virtual void onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
    virtual void onProfileSignIn(const std::string& id);
    virtual void setPlayerLevel(int level);
    virtual void startLevel(const std::string& level);
    virtual void finishLevel(const std::string& level);
    virtual void failLevel(const std::string& level);
    // May be called from any thread.
    virtual void reportError(const std::string& mgr);

private:
    std::string channelDesc;
    Handle<AndroidChannelApi> api;
};

}  // namespace tarvexo
