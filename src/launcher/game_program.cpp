/*
 * Starts the whole game in a fixed order and takes it down again. The constructor claims the data
 * folder, loads the deployment settings, builds the engine, settles which server to play against,
 * builds the host and then runs MainLauncher::Main. The later steps read what the earlier ones
 * left in Deployment::Current(), so the order matters. Quit is the one way out, shared by Run, the
 * destructor and a failed start.
 */
#include "launcher/game_program.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "framework/core/app/deployment.h"
#include "framework/core/config/json_config_parser.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_mgr.h"
#include "launcher/main_launcher.h"
#include "runtime/engine/calendar.h"
#include "runtime/io/network.h"
#include "runtime/io/web_address.h"
#include "server/pages.h"

namespace tarvexo {
namespace {

constexpr const char* kWindowTitle = "Tarvexo - play money, nothing is paid out";
constexpr const char* kDatabaseName = "server.db";
constexpr const char* kFeedbackPage = Deployment::kFeedbackPage;
// The game and the embedded server each define this page. Comparing through string_view checks the
// characters at compile time, where comparing the bare pointers would not.
static_assert(std::string_view(kFeedbackPage) == server::Pages::kFeedbackPage, "one page, one name");
// How long quitting waits for the server to take the last messages.
constexpr std::chrono::seconds kFarewellLimit{5};

// An unset, empty or relative variable is passed over, since none of these gives an absolute path.
// With XDG_DATA_HOME unset and HOME=/home/player the result is /home/player/.local/share/tarvexo.
std::filesystem::path DefaultDataDir() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    if (folder("XDG_DATA_HOME").is_absolute()) return folder("XDG_DATA_HOME") / "tarvexo";
    if (folder("HOME").is_absolute()) return folder("HOME") / ".local/share/tarvexo";
    throw std::runtime_error("there is no home folder to keep the game in; name one with --data-dir");
}

std::string WithoutTrailingSlashes(const std::string& url) {
    return url.substr(0, url.find_last_not_of('/') + 1);
}

}  // namespace

std::string CheckServerUrl(const std::string& url) {
    const std::optional<WebAddress> address = WebAddress::Parse(url);
    if (!address) return "not a ws:// or wss:// address: " + url;
    if (!address->secure && !address->IsLoopback()) return "ws:// is only allowed on loopback, use wss://";
    return {};
}

// dataDir_ is declared before lock_ and so is ready when the lock is taken on it. When this
// constructor throws, the members built so far are destroyed but ~GameProgram does not run.
GameProgram::GameProgram(const GameOptions& options)
    : dataDir_(std::filesystem::absolute(options.dataDir.empty() ? DefaultDataDir() : options.dataDir)),
      lock_(dataDir_) {
    // Checked before anything in the folder is loaded or opened, so a second copy stops before it
    // reaches the settings or the database.
    if (!lock_.IsHeld())
        throw std::runtime_error("another copy of the game is already running on " + dataDir_.string());
    Deployment::Current() = Deployment::Load(dataDir_);
    if (!options.tablesFolder.empty()) JsonConfigParser::ReplaceTables(options.tablesFolder);
    Network::TrustCertificateFile(options.caFile.string());

    engine_ = std::make_unique<Engine>(EngineOptions{.headless = options.headless,
                                                     .title = kWindowTitle,
                                                     .dataFolder = dataDir_,
                                                     .assetRoots = {},
                                                     .seed = options.seed,
                                                     .virtualClock = options.headless,
                                                     .startUnixSeconds = options.now});
    if (options.headless) engine_->frameStarting.Add([] { Network::Settle(); });
    // Must come before the host is built, because OwnFeedbackPage looks at server_ and the chosen
    // addresses, and before MainLauncher::Main, which copies those addresses into the framework.
    ChooseServer(options);
    host_ = std::make_unique<host::DesktopHost>(host::HostOptions{
        .recordCalls = options.headless,
        .identitySeed = options.seed,
        .isServerReachable = [] { return !WSNetMgr::HasInstance() || WSNetMgr::Instance().IsConnected(); },
        .feedbackPage = OwnFeedbackPage()});
    try {
        MainLauncher::Main();
    } catch (...) {
        // Without this call the members would be destroyed with host_ first, and the engine would
        // never get its orderly shutdown.
        Quit();  // while the host is still there
        throw;
    }
}

GameProgram::~GameProgram() {
    Quit();
}

// The first source that names an address wins: the option, then the deployment settings, then an
// embedded server. The access key is cleared up front and set again only for the embedded server,
// so no other server is given an old one.
void GameProgram::ChooseServer(const GameOptions& options) {
    Deployment& deployment = Deployment::Current();
    NetConst::ServerAccessKey.clear();
    if (!options.serverUrl.empty()) deployment.webSocketUrls = {WithoutTrailingSlashes(options.serverUrl)};
    if (!deployment.webSocketUrls.empty()) return;

    server::ServerOptions embedded = server::ServerOptions::Embedded(dataDir_ / kDatabaseName);
    embedded.giftSwitch = options.giftSwitch;
    embedded.login = options.login;
    embedded.tablesFolder = options.tablesFolder;
    embedded.cipher = server::CipherSettings{deployment.aesKey, deployment.aesIVector};
    // The server reads its time from the engine's calendar, so in a headless game its clock moves
    // with the frames too.
    embedded.clock = &Calendar::UnixSeconds;
    embedded.seed = options.seed;
    server_ = std::make_unique<server::LocalServer>(std::move(embedded));
    // Written back into the deployment settings, so the rest of the start finds the embedded
    // server just as it would find a remote one.
    deployment.webSocketUrls = server_->Urls();
    NetConst::ServerAccessKey = server_->AccessKey();
}

// Only a page of the embedded server may carry its codes; another site must never learn one.
std::function<std::string()> GameProgram::OwnFeedbackPage() {
    if (!server_ || !Deployment::Current().IsOnGameServer(kFeedbackPage)) return {};
    // server_ is read when the function is called, not when it is made, so it may be called only
    // until Quit resets the server.
    return [this] { return server_->OwnPlayersFeedbackPage(Deployment::Current().PageUrl(kFeedbackPage)); };
}

void GameProgram::Run() {
    engine_->Run();
    Quit();
}

void GameProgram::Quit() {
    // Run, the destructor and a failed start may each end up here. The exchange sets the flag
    // before the work begins, so later calls return at once.
    if (std::exchange(hasQuit_, true)) return;
    engine_->Shutdown();
    // The engine's shutdown sends the last messages, and this gives them up to five seconds to
    // arrive. The server must outlive the wait, or the final player record would have no receiver.
    Network::Settle(kFarewellLimit);
    // From here on Server() returns null, even for a game that ran its own server.
    server_.reset();
}

void GameProgram::SetNetworkAvailable(bool available) {
    Network::SetOnline(available);
    host_->SetNetworkAvailable(available);
}

}  // namespace tarvexo
