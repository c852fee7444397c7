/*
 * Answers the game's calls to its host on the desktop, with local data, toasts and placeholder
 * ads. DesktopHost attaches itself to HostBridge and passes calls on to Services, which looks the
 * method up by name in one of two tables: one for prefixed instance methods, one for the static
 * analytics methods. The tables are filled once, in the constructor of Services, and only read
 * after that. Results that a phone would deliver later go back through HostBridge::SendCallback.
 * Sign-in and referrer changes are saved to the install record as they happen.
 */
#include "host/desktop_host.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/core/app/app_info.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/app/deployment.h"
#include "framework/platform/bridge/host_callback.h"
#include "framework/platform/channel/firebase_user_info.h"
#include "host/ad_player.h"
#include "host/analytics_log.h"
#include "host/install_record.h"
#include "host/overlay/ad_overlay.h"
#include "host/overlay/banner_overlay.h"
#include "host/overlay/toast_overlay.h"
#include "runtime/engine/device.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/url_opener.h"
#include "runtime/io/text_format.h"

namespace tarvexo::host {
namespace {

// Call strips this before the lookup, so the handlers are registered under the bare name:
// tarvexo_toast is found as toast.
constexpr std::string_view kMethodPrefix = "tarvexo_";
constexpr std::string_view kAnalyticsClass = "com.appsflyer.events.Events";
constexpr const char* kRecordFile = "host.json";
constexpr const char* kAnalyticsFile = "analytics.log";

constexpr int kSdkLevel = 30;
constexpr const char* kLocalMobile = "10000000000";
constexpr const char* kLocalEmail = "player@tarvexo.invalid";
// The invitation speaks of cash, and whoever reads it has not seen the game's own footnote.
constexpr const char* kShareFootnote = "\nPlay money. Nothing is paid out.";

// The banner takes the strip from kBannerTop down to the bottom edge; the centre banner has the
// same size, with equal space above and below.
constexpr float kBannerHeight = kDesignHeight - DesktopHost::kBannerTop;
constexpr Rect kBottomBanner{0, DesktopHost::kBannerTop, kDesignWidth, kBannerHeight};
constexpr Rect kCenterBanner{0, (kDesignHeight - kBannerHeight) / 2, kDesignWidth, kBannerHeight};

constexpr const char* kFeedbackPage = Deployment::kFeedbackPage;
// Each on one line of the toasts' strip.
constexpr const char* kFeedbackCopied = "Details copied: paste them on the page";
constexpr const char* kFeedbackCopiedNoPage = "Details copied for your message";
constexpr const char* kFeedbackPageAway = "Details copied: the page is offline";
constexpr const char* kFeedbackPageUnopened = "The feedback page did not open";

// Throws when the argument is absent or holds another type than a string. The reference is good
// only as long as the arguments are.
const std::string& TextAt(const HostArgs& args, size_t index) {
    return std::get<std::string>(args.at(index));
}

// Language en and country US give en-US.
std::string Locale() {
    const DeviceFacts& facts = Device::Facts();
    return facts.language + "-" + facts.country;
}

}  // namespace

// Owns what the handlers work on: the install record, the log, the ads and the overlays. Handlers
// capture this, so the object must stay where it was built; DesktopHost holds it by pointer.
class DesktopHost::Services : public Tracked {
public:
    explicit Services(const HostOptions& options)
        : options_(options), record_(InstallRecord::Open(recordFile_, options.identitySeed)) {
        // Whoever asked for the page, the player learns that it did not open and where it is.
        Device::UrlFailed().Add(
            {this, [this](const std::string& address) { toasts_.Show(Format("Cannot open {0}", address)); }});
        ServeDeviceFacts();
        ServeAccount();
        ServeSystem();
        ServeAdvertising();
        ServeStatistics();
    }

    HostValue Call(std::string_view name, const HostArgs& args) { return Run(methods_, name, args); }
    HostValue CallAnalytics(std::string_view name, const HostArgs& args) { return Run(analyticsMethods_, name, args); }

    // Empties the list as it returns it, so each recorded call is handed out once. Without
    // recordCalls the list stays empty.
    std::vector<HostCall> TakeCalls() {
        const std::scoped_lock lock(callsMutex_);
        return std::exchange(calls_, {});
    }

    // Public because DesktopHost sets the outcome and the network state on it directly. It also
    // stands before adOverlay_, which is built with it.
    AdPlayer ads;

private:
    // Its end joins the threads that await the openers, so that none outlives the host.
    UrlOpener opener_;
    using Methods = std::map<std::string, std::function<HostValue(const HostArgs&)>, std::less<>>;

    // The handler takes the arguments or nothing, and returns a result or nothing.
    template <class Handler>
    static void Add(Methods& methods, const char* name, Handler handler) {
        // A handler without parameters is wrapped in one that ignores the arguments, and goes
        // through Add again. The second pass sees the wrapper's result type and picks one of the
        // branches below.
        if constexpr (std::is_invocable_v<Handler>) {
            Add(methods, name, [handler](const HostArgs&) { return handler(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Handler, const HostArgs&>>) {
            // The table stores functions that return a HostValue, so a handler without a result
            // gets an empty one. A name added twice keeps the later handler.
            methods[name] = [handler](const HostArgs& args) {
                handler(args);
                return HostValue();
            };
        } else {
            methods[name] = handler;
        }
    }
    template <class Handler>
    void Serve(const char* name, Handler handler) {
        Add(methods_, name, std::move(handler));
    }
    // The value is copied at registration, which suits facts that do not change while the host
    // lives. What can change, such as the sign-in or the referrer, needs Serve with a handler that
    // reads it on each call.
    void Answer(const char* name, const HostValue& value) {
        Serve(name, [value] { return value; });
    }
    // Only the pointer is kept, so the text must outlive the host, as a string literal does.
    void AnswerWithToast(const char* name, const char* text) {
        Serve(name, [this, text] { toasts_.Show(text); });
    }

    // An unknown name throws and is not recorded. A known one is recorded before it runs, so a
    // call made from inside a handler comes after the call that led to it. The lock ends with the
    // inner block, so such a nested call does not wait for itself.
    HostValue Run(const Methods& methods, std::string_view name, const HostArgs& args) {
        const auto method = methods.find(name);
        if (method == methods.end()) throw std::invalid_argument(Format("The host has no method {0}", name));
        if (options_.recordCalls) {
            const std::scoped_lock lock(callsMutex_);
            calls_.push_back({std::string(name), args});
        }
        return method->second(args);
    }

    void ServeDeviceFacts();
    void ServeAccount();
    void ServeSystem();
    void ServeAdvertising();
    void ServeStatistics();

    void Remember(std::string& field, const std::string& value);
    void SignIn(const std::string& provider);
    void Share(const std::string& json);
    void Feedback(const HostArgs& details);
    void OpenPage(const std::string& address, const char* missing);

    HostOptions options_;
    // Must stay above record_: members are initialized in the order of their declaration, and
    // opening the record reads this path.
    std::filesystem::path recordFile_ = Device::PersistentFolder() / kRecordFile;
    InstallRecord record_;
    AnalyticsLog analytics_{Device::PersistentFolder() / kAnalyticsFile};

    // Must stay above the banners, which are built with it.
    ToastOverlay toasts_{OverlayOrder::kHost + 2};
    BannerOverlay banner_{OverlayOrder::kHost, "banner", kBottomBanner, toasts_, BannerOverlay::Hiding::Never};
    BannerOverlay centerBanner_{OverlayOrder::kHost, "centerBanner", kCenterBanner, toasts_,
                                BannerOverlay::Hiding::OnRequest};
    AdOverlay adOverlay_{OverlayOrder::kHost + 1, ads};

    Methods methods_;
    Methods analyticsMethods_;
    std::mutex callsMutex_;
    std::vector<HostCall> calls_;
};

// Handlers that read Device or ads look at the value on each call; those given through Answer are
// fixed at start.
void DesktopHost::Services::ServeDeviceFacts() {
    Serve("lang", Locale);
    Serve("dev_model", [] { return Device::Facts().model; });
    Serve("os_ver", [] { return Device::Facts().operatingSystem; });
    Serve("pg", [] { return AppProjectInfo::PackageName; });
    Serve("ver", [] { return AppInfoConst::AppVersion; });
    Serve("ver_code", [] { return static_cast<int>(AppInfoConst::BundleVersionCode); });
    // Reads the same switch as the ads, so the reported network and the ads on offer agree.
    Serve("network", [this] { return ads.online ? "wifi" : "none"; });
    Answer("dev_fac", "desktop");
    Answer("channel", "desktop");
    Answer("sdk_int", kSdkLevel);
    Answer("aid", record_.aid);
    Answer("umid", record_.umid);
    Answer("ids", "{}");
    Answer("debug", options_.debug);
    for (const char* name : {"isRoot", "isProxy", "isVPN"}) Answer(name, false);
    for (const char* name : {"idfa", "imsi", "hash"}) Answer(name, "");
}

void DesktopHost::Services::ServeAccount() {
    Answer("getFirebaseToken", record_.token);
    // Being signed in means no more than a provider name in the record, so it survives a restart
    // and ends when firebaseSignOut empties the field.
    Serve("firebaseIsLogin", [this] { return !record_.signedInWith.empty(); });
    Serve("facebookLogin", [this] { SignIn("facebook"); });
    Serve("googleLogin", [this] { SignIn("google"); });
    Serve("firebaseSignOut", [this] { Remember(record_.signedInWith, ""); });
    Serve("accountKitTokenCheck", [](const HostArgs& args) {
        const std::string& mobile = TextAt(args, 0);
        // Nothing is checked: the number given is sent back, or the local one when it is empty.
        HostBridge::SendCallback(HostCallback::onAccountKitMobile, mobile.empty() ? kLocalMobile : mobile);
    });
    Serve("getAdWords", [this] { return record_.referrer; });
    // The empty value is saved as well, so a cleared referrer does not return with the next start.
    Serve("clearAdWords", [this] { Remember(record_.referrer, ""); });
    // The account id is the player's credential, so the host keeps it nowhere.
    Answer("sendUID", {});
}

void DesktopHost::Services::ServeSystem() {
    // What a phone's services tell a game whose scene is ready: the messaging token, the installed apps (none here)
    // and that the activity runs.
    Serve("directorInitSuccess", [this] {
        HostBridge::SendCallback(HostCallback::onFirebaseToken, record_.token);
        HostBridge::SendCallback(HostCallback::updateAppLists, "[]");
        HostBridge::SendCallback(HostCallback::onAndroidLifecycleListener, "onResume");
    });
    // A desktop has no splash page to take down. By now the install referrer has been read, as on a phone.
    Serve("hideSplashPage", [this] {
        // No callback goes out when there is no referrer, which is also the case after
        // clearAdWords.
        if (!record_.referrer.empty()) HostBridge::SendCallback(HostCallback::sendAdwords, "");
    });

    Serve("toast", [this](const HostArgs& args) { toasts_.Show(TextAt(args, 0)); });
    Serve("copy", [this](const HostArgs& args) {
        Device::SetClipboard(TextAt(args, 0));
        // The second argument is the toast's text. It may be empty, which gives the default, but
        // it must be present, or TextAt throws after the clipboard has been written.
        toasts_.Show(TextAt(args, 1).empty() ? "Copied" : TextAt(args, 1));
    });
    Serve("share", [this](const HostArgs& args) { Share(TextAt(args, 0)); });
    for (const char* name : {"feedback", "feedbackEmail"})
        Serve(name, [this](const HostArgs& args) { Feedback(args); });
    Serve("openWebPage",
          [this](const HostArgs& args) { OpenPage(TextAt(args, 0), "No such page: nothing is paid out"); });

    // The desktop edition is in no store; its page says what it is instead.
    Serve("openAppInGooglePlay",
          [this] { OpenPage(Deployment::Current().PageUrl("store"), "No store page: thanks for playing!"); });
    AnswerWithToast("openAppInGooglePlayByPg", "There is no app store on the desktop.");
    AnswerWithToast("updateApp", "To update, install the newer version");
    AnswerWithToast("openApp", "That app is not installed.");
    // The answer is the same whichever app is asked about.
    Answer("checkAppInstalled", false);
}

void DesktopHost::Services::ServeAdvertising() {
    // Placeholders need no configuring, and interstitials no loading.
    for (const char* name : {"setAdConfig", "setAdLimitConfig", "setIntstitlAdInterval", "preLoadInterstitialAd"}) {
        // They do nothing, yet need an entry, because Run throws for a name that it does not find.
        Answer(name, {});
    }
    // Depends on the network alone, whereas a video can also be unavailable through the chosen
    // outcome.
    Serve("isPreLoadIntersititialAd", [this] { return ads.online; });
    Serve("showInterstitialAd", [this](const HostArgs& args) { ads.ShowInterstitial(TextAt(args, 0)); });
    Serve("preLoadVideoAd", [this] { ads.PreloadVideo(); });
    Serve("isPreLoadVideoAdSuccess", [this] { return ads.IsVideoLoaded(); });
    Serve("showVideoAd", [this](const HostArgs& args) { ads.ShowVideo(TextAt(args, 0)); });

    Serve("showBannerAdView", [this] { banner_.SetWanted(true); });
    Serve("hideBannerAdView", [this] { banner_.SetWanted(false); });
    Serve("showCenterBannerAd", [this] { centerBanner_.SetWanted(true); });
    Serve("hideCenterBannerAd", [this] { centerBanner_.SetWanted(false); });
    for (const char* name : {"openFyber", "openIronsource", "openTayjor"}) {
        AnswerWithToast(name, "There are no offers in the desktop edition.");
    }
}

void DesktopHost::Services::ServeStatistics() {
    // Makes a handler that logs its arguments under the method's own name. The name is kept as a
    // pointer, so it has to be a literal.
    const auto logged = [this](const char* name) {
        return [this, name](const HostArgs& args) { analytics_.Append(name, args); };
    };
    for (const char* name : {"onEvent", "onEventParam", "onEventValue", "onProfileSignIn", "setPlayerLevel",
                             "startLevel", "finishLevel", "failLevel", "reportError"}) {
        Serve(name, logged(name));
    }
    // These go into the second table, so they are reached through CallStatic and not through Call.
    for (const char* name : {"logAd", "logUserEvent", "logUserStatus"}) Add(analyticsMethods_, name, logged(name));
    // The server's address only, without the account id before it.
    Add(analyticsMethods_, "onLoginSuccess",
        [this](const HostArgs& args) { analytics_.Append("onLoginSuccess", {args.at(1)}); });
}

// The field must belong to record_, since it is record_ as a whole that is written to the file.
void DesktopHost::Services::Remember(std::string& field, const std::string& value) {
    field = value;
    record_.Save(recordFile_);
}

void DesktopHost::Services::SignIn(const std::string& provider) {
    // Comes before the callbacks, so a game that asks firebaseIsLogin while handling one already
    // gets yes.
    Remember(record_.signedInWith, provider);
    const FirebaseUserInfo user{.isSuccess = true,
                                .type = provider,
                                .id = "local",
                                .nick = "Player",
                                .email = kLocalEmail,
                                .firebase_token = record_.token};
    HostBridge::SendCallback(HostCallback::onLoginBindToken, ToJsonText(user));
    Json person;
    person["nick"] = *user.nick;
    HostBridge::SendCallback(HostCallback::updatePersonInfo, person.Dump());
    toasts_.Show("Signed in with a local account.");
}

void DesktopHost::Services::Share(const std::string& json) {
    // Text that does not parse becomes an empty Json here instead of an error.
    const Json content = Json::TryParse(json).value_or(Json());
    const bool hasText = content["more"].IsString();
    if (hasText) {
        Device::SetClipboard(content["more"].AsString() + kShareFootnote);
        toasts_.Show("Invitation copied: paste it to share");
    }
    // Sent in both cases, as the words true or false, so the game gets an answer even when there
    // was nothing to copy.
    HostBridge::SendCallback(HostCallback::shareSuccess, hasText ? "true" : "false");
}

void DesktopHost::Services::Feedback(const HostArgs& details) {
    // The first line names the version and the system, and each detail that is not empty adds a
    // line: an empty one, then stuck, then level 5 give a report of three lines.
    std::string report = Format("Tarvexo {0} on {1}", AppInfoConst::AppVersion, Device::Facts().operatingSystem);
    for (size_t i = 0; i < details.size(); ++i) {
        if (!TextAt(details, i).empty()) report += "\n" + TextAt(details, i);
    }
    // Copied before any page is looked at, so the player has the report whichever toast follows.
    Device::SetClipboard(report);
    const Deployment& deployment = Deployment::Current();
    const bool needsServer = deployment.IsOnGameServer(kFeedbackPage);
    // The check runs only for a page on the game's own server. If the options bring no check, the
    // server counts as reachable.
    const bool isAway = needsServer && options_.isServerReachable && !options_.isServerReachable();
    // Asked only when it is opened, as an address of the game's own server may be good for one load.
    const auto page = [&] {
        // A page function from the options takes precedence over the deployment's address.
        return options_.feedbackPage ? options_.feedbackPage() : deployment.PageUrl(kFeedbackPage);
    };
    // Tests the deployment's address and not page(), which would use up an address without opening
    // it.
    if (deployment.PageUrl(kFeedbackPage).empty()) {
        toasts_.Show(kFeedbackCopiedNoPage);
    } else if (isAway) {
        // Its page would only fail to load, and the player asked for help because the server is away.
        toasts_.Show(kFeedbackPageAway);
    } else {
        // The advice to paste there is taken back as soon as the page turns out not to have opened.
        const auto unopened = [this] {
            // Withdraw is given the same constant as Show below, so the two have to be changed
            // together.
            toasts_.Withdraw(kFeedbackCopied);
            toasts_.Show(kFeedbackPageUnopened);
        };
        // The advice shows only if OpenUrl returns true; a failure that becomes known later is
        // handled by unopened.
        if (Device::OpenUrl(page(), {this, unopened})) toasts_.Show(kFeedbackCopied);
    }
}

// A failure to open is told by the listener of Device::UrlFailed.
void DesktopHost::Services::OpenPage(const std::string& address, const char* missing) {
    // An empty address stands for a page that this deployment does not have.
    if (address.empty()) {
        toasts_.Show(missing);
    } else {
        Device::OpenUrl(address);
    }
}

// The match is exact and in lower case: skip is known, while Skip gives nullopt, and the caller
// decides what to do then.
std::optional<VideoOutcome> ParseVideoOutcome(std::string_view name) {
    if (name == "complete") return VideoOutcome::Complete;
    if (name == "skip") return VideoOutcome::Skip;
    if (name == "fail") return VideoOutcome::Fail;
    if (name == "unloaded") return VideoOutcome::Unloaded;
    return std::nullopt;
}

DesktopHost::DesktopHost(const HostOptions& options) : services_(std::make_unique<Services>(options)) {
    // Comes after Services is complete, so the first call through the bridge finds the tables
    // filled.
    HostBridge::Attach(this);
}

DesktopHost::~DesktopHost() {
    // Runs before services_ is destroyed, as members go after the destructor's body; the bridge
    // then no longer points to a host that is coming apart.
    HostBridge::Attach(nullptr);
}

HostValue DesktopHost::Call(std::string_view method, const HostArgs& args) {
    // A name without the prefix is refused before the lookup, with the same exception type as an
    // unknown method.
    if (!method.starts_with(kMethodPrefix)) throw std::invalid_argument(Format("The host has no method {0}", method));
    return services_->Call(method.substr(kMethodPrefix.size()), args);
}

HostValue DesktopHost::CallStatic(std::string_view className, std::string_view method, const HostArgs& args) {
    // The static methods carry no prefix, so the class name is what is checked here and the method
    // name is passed on whole.
    if (className != kAnalyticsClass) throw std::invalid_argument(Format("The host has no class {0}", className));
    return services_->CallAnalytics(method, args);
}

std::vector<HostCall> DesktopHost::TakeCalls() {
    return services_->TakeCalls();
}

void DesktopHost::SetVideoOutcome(VideoOutcome outcome) {
    // Applies to videos asked for from now on. One already queued keeps the ending it got in
    // ShowVideo, so changing Skip to Complete does not lengthen it.
    services_->ads.outcome = outcome;
}

void DesktopHost::SetNetworkAvailable(bool available) {
    // The exchange stores the new state and returns the old one, so setting the same state twice
    // sends no second callback. By the time the callback goes out, both the ads and Device have
    // the new state.
    if (std::exchange(services_->ads.online, available) == available) return;
    Device::SetNetworkReachability(available ? Reachability::LocalNetwork : Reachability::None);
    HostBridge::SendCallback(HostCallback::networkStatusChanged, available ? "true" : "false");
}

bool DesktopHost::IsShowingAd() const {
    // True for videos and interstitials alike, from the request until the queue is empty.
    return services_->ads.Showing() != nullptr;
}

}  // namespace tarvexo::host
