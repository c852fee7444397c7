/*
 * Follows calls from the game through the channel manager to a simulated desktop host and back,
 * covering video and interstitial ads, timed events, reminders, the install referrer, sharing and
 * sign-in messages. The host's answers come back as callbacks on later frames, and the manager
 * turns them into a yes or no for the caller. Tests look at three sides: the calls the host
 * received, the messages the server received and the results the caller was given. The host's
 * video outcome is set before an ad is shown and stays in force until it is changed.
 */
#include "framework/platform/channel/channel_mgr.h"

#include <gmock/gmock.h>

#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/platform/analytics/fb_statistic_util.h"
#include "framework/platform/bridge/host_callback.h"
#include "framework/platform/channel/channel_msg.h"
#include "runtime/engine/calendar.h"
#include "runtime/engine/device.h"
#include "support/hosted_app_fixture.h"
#include "support/time_zone.h"

namespace tarvexo {
namespace {

using host::VideoOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The length of an advertisement plus a margin, so that its closing callback has arrived as well.
constexpr double kPastAd = host::DesktopHost::kAdSeconds + 0.2;

class ChannelMgrTest : public HostedAppFixture {
protected:
    // Fixes the time zone because reminders are reckoned from local midnight. Reading HostCalls
    // here discards the calls made during start and login, which would otherwise appear in the
    // first check of a test.
    void SetUp() override {
        SetTimeZone("UTC");
        Boot();
        LogIn();
        HostCalls();
        AppDispatcher::Instance().AddListener(AppMsg::UI_DisplayWaitTimeUI, {&owner, [this] { waiting = true; }});
        AppDispatcher::Instance().AddListener(AppMsg::UI_HideWaitUI, {&owner, [this] { waiting = false; }});
    }

    static ChannelMgr& Mgr() { return ChannelMgr::Instance(); }
    // Writes the name with "yes" or "no", so a single list shows who was answered, how often and
    // in which order.
    ChannelMgr::ResultCallback Note(const std::string& name) {
        return {&owner, [this, name](bool result) { results.push_back(name + (result ? " yes" : " no")); }};
    }

    std::vector<std::string> results;
    bool waiting = false;
};

TEST_F(ChannelMgrTest, AWatchedVideoPaysAtItsClose) {
    game->isNewUser = true;
    Mgr().ShowVideoAd(Note("gift"), "Flop");
    EXPECT_TRUE(waiting);
    EXPECT_THAT(HostCalls(), ElementsAre(R"(isPreLoadVideoAdSuccess["INDEX_REWARD"])", R"(showVideoAd["INDEX_REWARD"])",
                                         R"(onEventParam["new_user_video_ad_play","Flop"])"));
    // The two waits bracket the end of the advertisement at 2.8 and 3.2 seconds. The waiting
    // screen goes early, but the reward is paid only at the close.
    Wait(2.8);
    EXPECT_FALSE(waiting);
    EXPECT_THAT(results, IsEmpty());
    Wait(0.4);
    EXPECT_THAT(results, ElementsAre("gift yes"));
    EXPECT_THAT(HostCalls(), Contains(R"(onEvent["new_user_video_ad_complete"])"));
    EXPECT_THAT(Received("C2S_ad_event"), testing::SizeIs(1));
}

TEST_F(ChannelMgrTest, EveryOtherEndAnswersFalseExactlyOnce) {
    host->SetVideoOutcome(VideoOutcome::Unloaded);
    Mgr().ShowVideoAd(Note("unloaded"));
    // No Step has run: a video that is not loaded is answered inside the call, with a tip to the
    // player and a new preload.
    EXPECT_THAT(results, ElementsAre("unloaded no"));
    EXPECT_THAT(game->tips, ElementsAre("Watch video loading, Please try again."));
    EXPECT_THAT(HostCalls(), Contains(R"(preLoadVideoAd["INDEX_REWARD"])"));
    EXPECT_FALSE(waiting);

    host->SetVideoOutcome(VideoOutcome::Fail);
    Mgr().ShowVideoAd(Note("failed"));
    Step(2);
    EXPECT_EQ(TextAt("Host/toast"), "Watching video failed, Please try again.");
    EXPECT_FALSE(waiting);

    host->SetVideoOutcome(VideoOutcome::Skip);
    // No video is running, so this reward must be dropped. If it were remembered, the skipped
    // video that follows would be paid.
    HostBridge::SendCallback(HostCallback::onVideoAdRewarded, "a reward that nobody waits for");
    Step();
    Mgr().ShowVideoAd(Note("skipped"));
    Wait(kPastAd);
    EXPECT_THAT(results, ElementsAre("unloaded no", "failed no", "skipped no"));
}

TEST_F(ChannelMgrTest, AVideoStartedInsideACallbackIsPaidToo) {
    host->SetVideoOutcome(VideoOutcome::Fail);
    const auto chain = [this] { Mgr().ShowVideoAd(Note("third")); };
    // Runs inside the callback of the failed first video and starts another, whose own callback
    // starts the third. The manager has to let go of a callback before calling it; clearing it
    // afterwards would wipe out the one just registered.
    const auto retry = [this, chain] {
        host->SetVideoOutcome(VideoOutcome::Complete);
        Mgr().ShowVideoAd({&owner, chain});
    };
    Mgr().ShowVideoAd({&owner, retry});
    Wait(2 * kPastAd);
    EXPECT_THAT(results, ElementsAre("third yes"));
}

TEST_F(ChannelMgrTest, ASecondVideoReplacesTheFirstCallback) {
    Mgr().ShowVideoAd(Note("first"));
    Mgr().ShowVideoAd(Note("second"));
    Wait(2 * kPastAd);
    // There is room for one waiting callback. The first caller gets no answer at all, not even a
    // no.
    EXPECT_THAT(results, ElementsAre("second yes"));
}

TEST_F(ChannelMgrTest, ThePollAsksUntilAVideoIsReadyAndThenRests) {
    host->SetVideoOutcome(VideoOutcome::Unloaded);
    Mgr().StartBindVideoAdState(Note("ready"));
    Wait(2.5);
    // Three preloads within 2.5 seconds fit a poll at 0, 1 and 2 seconds.
    EXPECT_THAT(HostCalls(), Contains(testing::StartsWith("preLoadVideoAd")).Times(3));
    host->SetVideoOutcome(VideoOutcome::Complete);
    Wait(5);
    // Several polls found no video but produced one "no": the callback hears changes, not each
    // poll.
    EXPECT_THAT(results, ElementsAre("ready no", "ready yes"));
    // One more question to the host in five seconds, after which the ready video ends the polling.
    EXPECT_THAT(HostCalls(), testing::SizeIs(1));
}

TEST_F(ChannelMgrTest, InterstitialsPassTheServersSwitchAndTheDailyLimit) {
    game->idp = 0;
    Mgr().ShowClosePanelInterstitialAd(Note("never"));
    // A server value of 0 turns these ads off, so no countdown starts; even 0.001 is enough to
    // turn them on.
    EXPECT_EQ(game->countdowns, 0);
    game->idp = 0.001;
    Mgr().ShowClosePanelInterstitialAd(Note("never"));
    EXPECT_EQ(game->countdowns, 1);

    // The second ad is requested from the callback of the first, and both count towards the day.
    Mgr().Interstitial("place", {&owner, [this] { Mgr().Interstitial("place", Note("chained")); }});
    Wait(2 * kPastAd);
    EXPECT_THAT(results, ElementsAre("chained yes"));
    EXPECT_EQ(game->shownToday, 2);
    Mgr().ShowClosePanelInterstitialAd();
    // Still 1: with two shown, the daily limit refuses the ad before its countdown starts.
    EXPECT_EQ(game->countdowns, 1);
}

TEST_F(ChannelMgrTest, ATimedEventReportsMillisecondsWithinItsLimit) {
    Mgr().EndStatisticTimeEvent("never started");
    for (const char* key : {"instant", "kept", "too long", "deleted"}) Mgr().StartStatisticTimeEvent(key);
    // Ended in the same instant, so the elapsed time is 0 and nothing is reported.
    Mgr().EndStatisticTimeEvent("instant");
    Calendar::Skip(2);
    Mgr().DeleteStatisticTimeEvent("deleted");
    // 2000 ms have passed, one more than the limit. The event is dropped and its timer removed,
    // which is why ending it again below without a limit reports nothing either.
    Mgr().EndStatisticTimeEvent("too long", 1999);
    for (const char* key : {"kept", "kept", "deleted", "too long"}) Mgr().EndStatisticTimeEvent(key);
    EXPECT_THAT(HostCalls(), ElementsAre(R"(onEventValue["kept",2000])"));

    FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Coin, "Coin_Null", 0.1);
    EXPECT_EQ(CountLogged(R"(key:fb_mobile_spent_credits valueToSum:0.1parametersJson:{"fb_content_type":"Coin",)"), 1);
}

TEST_F(ChannelMgrTest, RemindersCountFromMidnightOrFromNow) {
    // The test clock starts at noon UTC, so twelve hours earlier is midnight.
    constexpr int kMidnight = kStartUnixSeconds - 12 * 3600;
    Mgr().SendPush("daily", "Come back", "Hello", 1, 9, 30, 24);
    Mgr().SendPush("once", "Gift", "", 0, 20, 0, 0);
    Mgr().SendOncePush("soon", "Soon", "", 2);
    Mgr().SendClearPush({"daily", "once"});

    const auto push = [](const char* type, const char* content, const Json& title, int start, int end, int interval) {
        return Json(Json::Object{{"type", type},
                                 {"content", content},
                                 {"title", title},
                                 {"start", start},
                                 {"end", end},
                                 {"interval", interval}});
    };
    // The daily reminder starts one day after midnight plus 34200 seconds, which is 9:30, and ends
    // 1296000 seconds or 15 days after midnight. Without an interval the end is 0. SendOncePush
    // counts its 2 hours from now instead, giving 7200, and an empty title is sent as null.
    EXPECT_THAT(Received("C2S_push"),
                ElementsAre(push("daily", "Come back", "Hello", kMidnight + 86400 + 34200, kMidnight + 1296000, 24),
                            push("once", "Gift", nullptr, kMidnight + 72000, 0, 0),
                            push("soon", "Soon", nullptr, kStartUnixSeconds + 7200, 0, 0)));
    EXPECT_THAT(Received("C2S_clear_push"), ElementsAre(Json::Parse(R"({"types":["daily","once"]})")));
}

TEST_F(ChannelMgrTest, TheReferrerIsKeptUntilItHasBeenSent) {
    host->SetNetworkAvailable(false);
    Exchange();
    // Cannot be delivered while offline, and must not use up the referrer.
    Mgr().SendAdwords();
    host->SetNetworkAvailable(true);
    LogIn();
    HostBridge::SendCallback(HostCallback::sendAdwords);
    Step();
    Mgr().SendAdwords();
    // The host's callback and the direct call after it produce one message between them; once
    // sent, the referrer is not sent again.
    EXPECT_THAT(Received("C2S_adwords"), ElementsAre(Json::Parse(R"({"referrer":"source=desktop"})")));
}

TEST_F(ChannelMgrTest, SharingPutsTheMessageLinkAndCodeTogether) {
    Mgr().Share("AB12", false);
    // With false the text goes to the clipboard, with true to the host. The code appears twice, in
    // the sentence and at the end of the link.
    EXPECT_EQ(Device::Clipboard(),
              "The Best Card Games, just on tarvexo! Then Download and Input My Referral Code: AB12 to get rewards!"
              "https://more.example/AB12\nPlay money. Nothing is paid out.");
    Mgr().Share("AB12", true);
    EXPECT_THAT(HostCalls(), Contains(testing::HasSubstr("AB12 to Win Cash!https://chat.example/AB12")).Times(1));
}

TEST_F(ChannelMgrTest, MalformedSignInsAndAdEventsAreLoggedAndDropped) {
    ExpectError("missing or malformed");
    // Listens for the checked message that follows a valid raw one. A malformed sign-in must not
    // get that far.
    ChannelDispatcher::Instance().AddListener(ChannelMsg::OnLoginBindToken, [] { ADD_FAILURE(); });
    for (const Payload& text : {Payload(), Payload(""), Payload("null"), Payload("{"), Payload(R"({"type":[1]})")}) {
        ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnLoginBindToken, text);
        ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnAdEvent, text);
    }
    EXPECT_THAT(Received("C2S_ad_event"), IsEmpty());
    // Five payloads, each sent as a sign-in and as an ad event, give ten lines. They range from no
    // text at all to valid JSON whose type is a list.
    EXPECT_EQ(CountLogged("missing or malformed"), 10);
}

}  // namespace
}  // namespace tarvexo
