#include "host/desktop_host.h"

#include <gmock/gmock.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "framework/core/app/deployment.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/net/net_const.h"
#include "framework/platform/analytics/core_sdk.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/channel/channel_msg.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "framework/platform/text/check_mgr.h"
#include "host/analytics_log.h"
#include "host/overlay/ad_overlay.h"
#include "host/overlay/toast_overlay.h"
#include "runtime/engine/device.h"
#include "runtime/engine/time.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets/button.h"
#include "runtime/toolkit/widgets/label.h"
#include "support/hosted_app_fixture.h"

namespace tarvexo::host {
namespace {

using testing::ElementsAre;

// Boots the app for each test and keeps what reaches the game: the result of each video and the
// clicks on a button placed beneath the host's overlays.
class DesktopHostTest : public HostedAppFixture {
protected:
    void SetUp() override { Boot(); }

    // Looked up at each call rather than kept, so a test can go on using it after ReplaceHost.
    static BaseChannel& Phone() { return Channel::Current(); }
    // The old host goes before the new one is built. Assigning alone would build the new one
    // first, and two would exist for a moment.
    void ReplaceHost(const HostOptions& options = {}) {
        host.reset();
        host = std::make_unique<DesktopHost>(options);
    }
    // Adds one entry to results when the video is over: true if it was watched to its end, false
    // if not. The step gives the video a frame to appear in.
    void ShowVideo() {
        ChannelMgr::Instance().ShowVideoAd({&owner, [this](bool watched) { results.push_back(watched); }});
        Step();
    }
    // The stage's root owns the button and the test gets only a handle to it. The rectangle is in
    // design coordinates, like the points given to Tap.
    Handle<Button> AddButton(Rect rect) {
        const Handle<Button> button = Stage::Instance().Root().AddChild(std::make_unique<Button>());
        button->SetName("btn_game");
        button->SetSize(rect.Size());
        button->SetPosition(rect.Position());
        button->OnClick({&owner, [this] { ++clicks; }});
        return button;
    }

    std::vector<bool> results;
    int clicks = 0;
};

// A method that the host lacks, or one that answers with the wrong kind of value, throws.
TEST_F(DesktopHostTest, AnswersEveryOperationOfTheChannel) {
    LogIn();
    using C = BaseChannel;
    // These must have something to say, whatever it is; the next three are expected to be empty.
    for (auto fact : {&C::lang, &C::dev_fac, &C::dev_model, &C::ids, &C::pg, &C::ver, &C::os_ver, &C::channel, &C::aid,
                      &C::umid, &C::network, &C::getFirebaseToken, &C::getAdWords}) {
        EXPECT_NE((Phone().*fact)(), "");
    }
    for (auto fact : {&C::idfa, &C::imsi, &C::hash}) EXPECT_EQ((Phone().*fact)(), "");
    for (auto fact : {&C::sdk_int, &C::ver_code}) EXPECT_GT((Phone().*fact)(), 0);
    // The sign-in is among them because nobody has signed in yet in this test.
    for (auto fact : {&C::isRoot, &C::isProxy, &C::isVPN, &C::debug, &C::firebaseIsLogin})
        EXPECT_FALSE((Phone().*fact)());
    EXPECT_TRUE(Json::Parse(Phone().ids()).IsObject());
    EXPECT_TRUE(Phone().isPreLoadIntersititialAd("any"));
    EXPECT_FALSE(Phone().checkAppInstalled("any"));

    // Only the absence of an exception is checked here and in the calls that follow. Grouped by
    // signature, since a list of member pointers needs one common type.
    for (auto operation :
         {&C::clearAdWords, &C::facebookLogin, &C::googleLogin, &C::firebaseSignOut, &C::hideSplashPage,
          &C::openAppInGooglePlay, &C::showBannerAdView, &C::hideBannerAdView, &C::showCenterBannerAdView,
          &C::hideCenterBannerAdView, &C::openFyber, &C::openIronsource, &C::openTayjor}) {
        (Phone().*operation)();
    }
    for (auto operation : {&C::accountKitTokenCheck,
                           &C::sendUID,
                           &C::feedback,
                           &C::share,
                           &C::toast,
                           &C::updateApp,
                           &C::setAdConfig,
                           &C::setAdLimitConfig,
                           &C::preLoadInterstitialAd,
                           &C::showInterstitialAd,
                           &C::preLoadVideoAd,
                           &C::openAppInGooglePlayByPg,
                           &C::openWebPage,
                           &C::openApp,
                           &C::onEvent,
                           &C::onProfileSignIn,
                           &C::startLevel,
                           &C::finishLevel,
                           &C::failLevel,
                           &C::reportError}) {
        (Phone().*operation)("text");
    }
    Phone().setIntstitlAdInterval(1);
    Phone().setPlayerLevel(1);
    Phone().copy("text", "hint");
    Phone().onEventParam("key", "value");
    Phone().onEventValue("key", 1);
    EXPECT_TRUE(Phone().isPreLoadVideoAdSuccess("any"));
    Phone().showVideoAd("any", 0);
    CoreSDK::Current().onLoginSuccess("uid", "url");
    CoreSDK::Current().logAd("sdk", "type", "id", "name", "event", 0.5);
    ChannelMgr::Instance().ZQContactUs("error", "mail");
    CoreSDK::Current().logUserEvent("event", 1);
    CoreSDK::Current().logUserStatus("name", "value");
    // Two frames, so that answers which come later than the call are also handled within the test.
    Step(2);

    // The channel is bypassed to reach the two refusals: a name that the host does not know, and a
    // known name with an argument that it cannot take.
    EXPECT_THROW(host->Call("tarvexo_dance", {}), std::invalid_argument);
    EXPECT_THROW(host->Call("toast", {"no prefix"}), std::invalid_argument);
}

TEST_F(DesktopHostTest, TellsTheGameWhatAPhonesServicesWouldTell) {
    // Both come with the boot, before anyone has logged in.
    EXPECT_EQ(CountLogged("[Channel]响应FirebaseToken s:"), 1);
    EXPECT_EQ(CountLogged("[Channel]响应更新应用列表 s:[]"), 1);
    LogIn();
    // Hidden twice, yet the referrer may be sent to the server only once.
    for (int start = 0; start < 2; ++start) Phone().hideSplashPage();
    EXPECT_THAT(Received("C2S_adwords"), ElementsAre(Json::Parse(R"({"referrer":"source=desktop"})")));
    Phone().googleLogin();
    EXPECT_EQ(CountLogged(R"([Channel]响应更新用户信息 s:{"nick":"Player"})"), 1);
}

TEST_F(DesktopHostTest, TheIdsAndTheSignInBelongToTheDataFolder) {
    Payload user;
    // Listening starts before the sign-in, whose answer comes as an event some frames later and
    // not as a return value.
    ChannelDispatcher::Instance().AddListener(ChannelMsg::OnLoginBindToken,
                                              {&owner, [&user](const Payload& info) { user = info; }});
    const std::string aid = Phone().aid();
    EXPECT_EQ(aid.size(), 32u);
    EXPECT_NE(aid, Phone().umid());
    Phone().facebookLogin();
    Step(2);
    EXPECT_TRUE(user.Get<FirebaseUserInfo>().isSuccess);
    EXPECT_TRUE(CheckMgr::IsEmail(user.Get<FirebaseUserInfo>().email.value()));

    // A new host on the same folder must find the same id and the sign-in again.
    ReplaceHost();
    EXPECT_EQ(Phone().aid(), aid);
    EXPECT_TRUE(Phone().firebaseIsLogin());

    // A state file that cannot be parsed counts as none: the host starts with a new id of the
    // usual length instead of failing.
    WriteFileAtomic(DataFolder() / "host.json", "{junk");
    ReplaceHost();
    EXPECT_NE(Phone().aid(), aid);
    EXPECT_EQ(Phone().aid().size(), 32u);
}

// Shows three videos: one closed by its button, one by the Back key and one watched to the end.
// Neither the taps nor the key may reach the game meanwhile.
TEST_F(DesktopHostTest, AVideoBlocksTheGameAndForfeitsItsRewardWhenClosedEarly) {
    LogIn();
    // Covers 100 to 300 across and 1100 to 1200 down, so the taps at (150, 1150) would hit it if
    // the video let them through.
    AddButton({100, 1100, 200, 100});
    int backKeys = 0;
    AppDispatcher::Instance().AddListener(AppMsg::KeyCode_Escape, {&owner, [&backKeys] { ++backKeys; }});

    ShowVideo();
    EXPECT_EQ(TextAt("Host/video/countdown"), "Reward in 3");
    Tap({150, 1150});
    // Still short of the 3 of the countdown, so closing now forfeits the reward.
    Wait(2.5);
    Tap("Host/video/btn_close");
    ShowVideo();
    PressKey(Key::Back);
    Step();
    EXPECT_FALSE(host->IsShowingAd());
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(clicks + backKeys, 0);

    // The game's clock stands still from here on, but the video must run to its end all the same.
    Time::SetScale(0);
    ShowVideo();
    Wait(3.1);
    EXPECT_THAT(results, ElementsAre(false, false, true));
    Tap({150, 1150});
    EXPECT_EQ(clicks, 0) << "a tap just as the video ended was aimed at it";
    // The overlay goes on taking taps for this long after the video. Once it has passed, the same
    // tap reaches the button.
    Wait(AdOverlay::kLingerSeconds);
    Tap({150, 1150});
    EXPECT_EQ(clicks, 1);
}

// The countdown may start only when the interstitial has gone. Had it run behind it, the video
// would be over after 2 + 2.8 = 4.8; as it is, 2.8 after the closing is too early and 2.8 + 0.4 =
// 3.2 is past the 3 needed.
TEST_F(DesktopHostTest, AVideoWaitsBehindAnInterstitial) {
    LogIn();
    ChannelMgr::Instance().Interstitial("place");
    ShowVideo();
    Wait(2);
    Tap("Host/interstitial/btn_close");
    Wait(2.8);
    EXPECT_TRUE(results.empty());
    Wait(0.4);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(DesktopHostTest, WithoutANetworkNothingIsLoaded) {
    host->SetNetworkAvailable(false);
    EXPECT_FALSE(NetConst::IsNetAvailable);
    EXPECT_EQ(Phone().network(), "none");
    EXPECT_FALSE(ChannelMgr::Instance().isPreLoadIntersititialAd());
    // With nothing to show, the game still gets its answer, and within one frame, so it does not
    // wait for a video that never comes.
    ShowVideo();
    EXPECT_THAT(results, ElementsAre(false));
    host->SetNetworkAvailable(true);
    EXPECT_TRUE(NetConst::IsNetAvailable);
}

// One shows at a time and the others wait their turn, each once. A tap goes through a toast.
TEST_F(DesktopHostTest, ToastsTakeTurnsLetTapsThroughAndLeave) {
    // The button fills the whole screen, so wherever the tap lands, only an overlay that swallows
    // it can keep the count at 0.
    AddButton(kDesignRect);
    // The second "One" and "Two" repeat texts that are showing or waiting, and are dropped. After
    // two turns of 2.6 nothing is left.
    for (const char* text : {"One", "Two", "One", "Two"}) Phone().toast(text);
    EXPECT_EQ(TextAt("Host/toast"), "One");
    Tap({360, 1256});
    EXPECT_EQ(clicks, 1);
    Wait(2.6);
    EXPECT_EQ(TextAt("Host/toast"), "Two");
    Wait(2.6);
    EXPECT_EQ(TextAt("Host/toast"), std::nullopt);
}

TEST_F(DesktopHostTest, TheBannerGivesWayToAToastInItsStrip) {
    Phone().showBannerAdView();
    Step();
    ASSERT_TRUE(TextAt("Host/banner"));
    Phone().toast("One");
    // Read without a step in between: the banner has to be gone at once, not a frame later, or the
    // two would share the strip.
    EXPECT_FALSE(TextAt("Host/banner"));
    Wait(3);
    EXPECT_FALSE(TextAt("Host/toast"));
    EXPECT_TRUE(TextAt("Host/banner"));
}

TEST_F(DesktopHostTest, TheBannerStepsAsideForAControl) {
    // The button ends exactly at the banner's top edge, and touching does not count as being in
    // the way.
    const Handle<Button> button = AddButton({100, DesktopHost::kBannerTop - 100, 200, 100});
    Phone().showBannerAdView();
    Step();
    EXPECT_TRUE(TextAt("Host/banner"));
    // Its lower edge is now at the banner's top plus 20, so the two overlap. The host does not
    // look at the controls in each frame, hence the wait before the banner is checked, and again
    // after the button has gone.
    button->SetY(DesktopHost::kBannerTop - 80);
    Wait(0.6);
    EXPECT_FALSE(TextAt("Host/banner"));
    button->Dispose();
    Wait(0.6);
    EXPECT_TRUE(TextAt("Host/banner"));
}

// A screen's text in the strip's corner, as wide as a player's code of wide letters, leaves it room.
TEST_F(DesktopHostTest, TheBannerLeavesTheCornerToThePlayersCode) {
    const Handle<Label> code = Stage::Instance().Root().AddChild(std::make_unique<Label>());
    code->SetText("WMWMWM");
    // Set 16 from the right edge and 8 from the bottom, which is the corner that the banner leaves
    // free.
    code->SetSize({112, 27});
    code->SetPosition({kDesignWidth - 16 - 112, kDesignHeight - 8 - 27});
    Phone().showBannerAdView();
    Wait(0.6);
    EXPECT_TRUE(TextAt("Host/banner"));
    // The same label begun at the middle of the width lies under the banner's words, so now the
    // banner must go.
    code->SetX(kDesignWidth / 2);
    Wait(0.6);
    EXPECT_FALSE(TextAt("Host/banner")) << "a text beneath it";
}

// The bottom one is the play-money notice, which stays when the game hides its advertisement; the centre one goes.
TEST_F(DesktopHostTest, OnlyTheCentreBannerGoesWhenTheGameHidesIt) {
    Phone().showBannerAdView();
    Phone().showCenterBannerAdView();
    Step();
    ASSERT_TRUE(TextAt("Host/banner"));
    ASSERT_TRUE(TextAt("Host/centerBanner"));
    // Both are asked to hide, and the wait gives the bottom one time to go if it were going to.
    Phone().hideBannerAdView();
    Phone().hideCenterBannerAdView();
    Wait(0.6);
    EXPECT_TRUE(TextAt("Host/banner"));
    EXPECT_FALSE(TextAt("Host/centerBanner"));
}

// The opener runs on its own, so its failure is awaited; a refused address never reaches it.
TEST_F(DesktopHostTest, AnAddressThatDoesNotOpenIsToastedWithTheAddress) {
    std::vector<std::string> opened;
    Device::UrlOpened().Add({&owner, [&opened](const std::string& url) { opened.push_back(url); }});
    // The first two addresses are paired with an opener that would succeed, so a toast about them
    // can come only from the host's own refusal. The last two are accepted, and it is the opener
    // that fails.
    const struct {
        std::vector<std::string> opener;
        const char* address;
        bool reachesTheOpener;
    } cases[] = {
        {{"true"}, "file:///etc/passwd", false},
        {{"true"}, "--help", false},
        {{"false"}, "https://terms.example/", true},
        {{"tarvexo-opener-that-is-not-installed"}, "https://store.example/page", true},
    };
    for (const auto& [opener, address, reachesTheOpener] : cases) {
        Device::SetUrlOpener(opener);
        opened.clear();
        Phone().openWebPage(address);
        // Checked before any step: an address is announced when it is handed over, whatever
        // becomes of the opener later.
        EXPECT_EQ(opened.size(), reachesTheOpener ? 1u : 0u) << address;
        const std::string text = std::string("Cannot open ") + address;
        // Real time, since the opener is a process of its own. The loop keeps stepping, as the
        // toast can appear only when the app runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (TextAt("Host/toast") != text && std::chrono::steady_clock::now() < deadline) Step();
        EXPECT_EQ(TextAt("Host/toast"), text);
    }
}

// The place of the toast on the screen, or nothing when none is showing.
std::optional<Rect> ToastBox() {
    for (const Inspection::Text& text : Overlay::InspectAll().texts) {
        if (text.path == "Host/toast") return text.rect;
    }
    return std::nullopt;
}

// The host's own words, each on one line of the strip, so that none stands over a screen.
TEST_F(DesktopHostTest, EachOfTheHostsOwnToastsFitsTheStrip) {
    Deployment& deployment = Deployment::Current();
    // A copy, as several of the causes change the pages of the deployment that all tests share.
    const Deployment saved = deployment;
    // An opener that succeeds, so that no toast about a failed one gets in among those to be
    // measured.
    Device::SetUrlOpener({"true"});
    // Each brings up one toast. They run in order and leave their changes to the deployment
    // behind, so the feedback causes each set the page that they need.
    const std::function<void()> causes[] = {
        [] { Phone().copy("text", ""); },
        [] { Phone().share(R"({"more":"Come and play"})"); },
        [] { Phone().googleLogin(); },
        [] { Phone().openWebPage(""); },
        [] { Phone().openAppInGooglePlayByPg("any"); },
        [] { Phone().updateApp("{}"); },
        [] { Phone().openApp("any"); },
        [] { Phone().openFyber(); },
        [&] {
            deployment.pageUrls["store"] = "";
            Phone().openAppInGooglePlay();
        },
        [&] {
            deployment.pageUrls[Deployment::kFeedbackPage] = "";
            Phone().feedback("details");
        },
        [&] {
            deployment.pageUrls[Deployment::kFeedbackPage] = "https://feedback.example/";
            Phone().feedback("details");
        },
        [&] {
            deployment.pageUrls[Deployment::kFeedbackPage] = "https://feedback.example/";
            // Replaces the host once more, as the reachability of the server is given to it when
            // it is built.
            ReplaceHost({.isServerReachable = [] { return false; }});
            Phone().feedback("details");
        },
    };
    for (size_t i = 0; i < std::size(causes); ++i) {
        // A new host has no toasts waiting, so the one measured is that of this cause and not of
        // the one before.
        ReplaceHost();
        causes[i]();
        Step();
        const std::optional<Rect> box = ToastBox();
        ASSERT_TRUE(box) << i;
        // The top left corner must lie in the strip and the bottom must not pass the strip's. A
        // text broken into two lines would be too tall for that.
        EXPECT_TRUE(ToastOverlay::kStrip.Contains(box->Position()) && box->Bottom() <= ToastOverlay::kStrip.Bottom())
            << TextAt("Host/toast").value_or("") << " stands at " << box->y << " and is " << box->height << " tall";
    }
    deployment = saved;
}

// The player was told to paste the details into the page; when it does not open, they are told that instead.
TEST_F(DesktopHostTest, AFeedbackPageThatDoesNotOpenIsSaidToHaveNotOpened) {
    Deployment& deployment = Deployment::Current();
    const Deployment saved = deployment;
    deployment.pageUrls[Deployment::kFeedbackPage] = "https://feedback.example/";
    // The first starts and fails, the second cannot be started: the player has to be told the same
    // in both cases.
    for (const char* opener : {"false", "tarvexo-opener-that-is-not-installed"}) {
        SCOPED_TRACE(opener);
        ReplaceHost();
        Device::SetUrlOpener({opener});
        Phone().feedback("details");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (TextAt("Host/toast") != "The feedback page did not open" && std::chrono::steady_clock::now() < deadline)
            Step();
        EXPECT_EQ(TextAt("Host/toast"), "The feedback page did not open");
        // The details stay on the clipboard although the page failed, so the player can still
        // paste them elsewhere.
        EXPECT_THAT(Device::Clipboard(), testing::HasSubstr("details"));
        Wait(6.5);
        EXPECT_EQ(TextAt("Host/toast"), std::nullopt) << "no other toast of the same failure follows";
    }
    deployment = saved;
}

// Linux lists each thread of the process as one entry in this folder, so counting the entries
// counts the threads.
size_t ThreadCount() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

// An opener may wait for the browser that it starts until the browser closes, which may be long after the window.
TEST_F(DesktopHostTest, NoThreadThatAwaitsAnOpenerOutlivesTheHost) {
    const auto pidFile = DataFolder() / "opener.pid";
    // The shell takes the argument after the script as $0, here the path of the pid file. The
    // number is written to a ".part" file and moved into place, so the file is complete as soon as
    // it exists. "exec" puts the sleep in the shell's own process, which keeps that number.
    Device::SetUrlOpener({"sh", "-c", R"(echo $$ > "$0.part" && mv "$0.part" "$0" && exec sleep 600 >/dev/null 2>&1)",
                          pidFile.string()});
    // Counted before the opener is started, so that a thread which waits for it shows up as one
    // more.
    const size_t threads = ThreadCount();
    Phone().openWebPage("https://terms.example/");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(pidFile) && std::chrono::steady_clock::now() < deadline) Step();
    // The pid is read from the file next, so there is no going on without it.
    ASSERT_TRUE(std::filesystem::exists(pidFile)) << "the opener has not started";
    const auto opener = static_cast<pid_t>(std::stoi(ReadFile(pidFile)));

    // Ends the host while the opener still has minutes to sleep. If the host waited for it, the
    // test would hang here.
    host.reset();
    // A joined thread leaves the process's list a moment after it has ended.
    const auto joined = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ThreadCount() > threads && std::chrono::steady_clock::now() < joined) std::this_thread::yield();
    // Not an exact match, since the old host's other threads may have ended too and left fewer
    // than before.
    EXPECT_LE(ThreadCount(), threads);
    // Signal 0 sends nothing and only asks whether the process is there: the player's browser must
    // outlive the game.
    EXPECT_EQ(kill(opener, 0), 0) << "the opener was ended with the host";
    // Ended by hand, or the sleep would go on for up to 600 seconds after the test.
    kill(opener, SIGKILL);
    // Leaves the fixture with a host again, as every test finds it after the boot.
    host = std::make_unique<DesktopHost>();
}

TEST_F(DesktopHostTest, TheAnalyticsFileStaysBoundedAcrossRuns) {
    constexpr size_t kLimit = 500;
    const auto file = DataFolder() / "bounded.log";
    // Each turn opens the same file anew, as a fresh start of the game would, so the limit has to
    // hold for what earlier runs left and not just for one run's lines.
    for (int run = 0; run < 20; ++run) {
        AnalyticsLog log(file, kLimit);
        for (int i = 0; i < 5; ++i) log.Append("onEventValue", {"key", run * 5 + i});
        // The text alone is as long as the limit, so with its name and quotes the line can fit in
        // no file and must be left out.
        log.Append("reportError", {std::string(kLimit, 'x')});
    }
    // The limit holds for the current file and for the ".old" one separately, so together they may
    // reach 1000 bytes.
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), kLimit);
    // The last value that fits is 19 * 5 + 4 = 99. It must still be the file's last line, which
    // also shows that the oversized entry after it was neither written nor cut short.
    EXPECT_THAT(ReadFile(file), testing::EndsWith("\"args\":[\"key\",99]}\n"));
}

}  // namespace
}  // namespace tarvexo::host
