#include "server/local_server.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "runtime/io/access_key.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"
#include "runtime/io/web_address.h"
#include "runtime/io/web_listener.h"
#include "server/pages.h"
#include "server/service/bundle.h"
#include "server/service/game_service.h"

namespace tarvexo::server {
namespace {

constexpr const char* kReleasePath = "/8006/";
constexpr const char* kTestPath = "/8066/";
// Up to this size an oversized request is still read and refused with an error; beyond it the link is closed.
constexpr std::size_t kMaxFrameBytes = 16 * GameService::kMaxRequestBytes;
constexpr std::size_t kMaxConnections = 4096;
constexpr int kNotFound = 404;
constexpr int kForbidden = 403;

std::uint64_t RandomSeed() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, SecureRandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

ServerOptions WithDefaults(ServerOptions options) {
    if (!options.cipher) options.cipher = DefaultCipher();
    if (!options.seed) options.seed = RandomSeed();
    if (!options.clock) options.clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    if (!options.onError) {
        options.onError = [](const std::string& what) { std::fprintf(stderr, "server error: %s\n", what.c_str()); };
    }
    return options;
}

}  // namespace

class LocalServer::Core {
public:
    explicit Core(ServerOptions chosen)
        : options(WithDefaults(std::move(chosen))),
          // First, so that an unusable address, certificate or key leaves no database file behind.
          listener(ListenerOptions(options), Handlers()),
          bundle(Bundle::Load(options, *options.cipher)),
          store(options.databaseFile, options.busyWait, RankingsRead::AtOnce),
          pages(Pages::FeedbackFileFor(options.databaseFile), options.clock, options.ownPlayersFeedback),
          service(store,
                  {Tables::FromBundle(bundle.tables), bundle.version, options.giftSwitch, options.login, *options.seed,
                   options.limits},
                  options.clock, options.onError) {
        bundle.tables = {};  // the service has taken what it needs
        listener.Start();
    }

    ~Core() { listener.Stop(); }

    bool IsSecure() const { return !options.certificateFile.empty(); }

    void Send(const std::vector<Delivery>& deliveries) {
        for (const auto& [to, message] : deliveries) {
            if (message.IsBinary()) {
                listener.SendBinary(to, message.ToBinary(*options.cipher));
            } else {
                listener.SendText(to, message.ToText());
            }
        }
    }

    const ServerOptions options;
    // No handler runs before Start(), so the listener may be made before what its handlers use.
    WebListener listener;
    Bundle bundle;
    Store store;
    Pages pages;
    GameService service;

private:
    static WebListenerOptions ListenerOptions(const ServerOptions& options) {
        const ServerLimits& limits = options.limits;
        return {.addresses = options.addresses,
                .port = options.port,
                .certificateFile = options.certificateFile.string(),
                .keyFile = options.keyFile.string(),
                .maxMessageBytes = kMaxFrameBytes,
                .maxConnections = kMaxConnections,
                .messageTimeout = limits.messageDeadline,
                .maxHeldInputBytes = limits.heldInputBytes,
                .maxQueuedBytes = limits.queuedOutputBytes,
                .maxQueuedBytesInAll = limits.queuedOutputBytesInAll,
                .sendBufferBytes = limits.sendBufferBytes,
                .admitTimeout = limits.loginDeadline,
                .maxUnadmittedMessageBytes = limits.frameBytesBeforeLogin,
                .maxUnadmittedPerAddress = limits.linksBeforeLogin,
                .maxConnectionsPerSecondPerAddress = limits.perAddress ? limits.connectionsPerSecond : 0,
                // Links without the key never log in, so they must not keep out the game's own.
                .newcomerDisplacesOldest = !options.accessKey.empty(),
                .loopbackIsOneAddress = limits.loopbackIsOneAddress};
    }

    WebListenerHandlers Handlers() {
        return {
            .onUpgrade = [this](const WebRequest& web) { return MayUpgrade(web); },
            .onOpen = [this](ConnectionId id, const WebRequest& web) { Open(id, web); },
            .onText =
                [this](ConnectionId id, std::string text) {
                    Send(service.HandleText(id, text));
                    if (service.IsLoggedIn(id)) {
                        listener.Admit(id);
                        // A player's own reconnects after dropped links then never meet the bound of new links.
                        listener.Vouch(id);
                    }
                    CloseSuperseded();
                },
            .onBinary = [this](ConnectionId id, std::string) { Send(service.HandleBinary(id)); },
            .onClose = [this](ConnectionId id) { service.Close(id); },
            .onRequest =
                [this](const WebRequest& web) {
                    if (web.method == "POST" && !(ServesHost(web.host) && IsOwnOrigin(web)))
                        return WebReply{.status = kForbidden, .body = "Forbidden"};
                    if (std::optional<WebReply> page = pages.Serve(web)) return std::move(*page);
                    return ServeBundle(web);
                },
            .onError = options.onError,
        };
    }

    std::string Origin(const WebRequest& web) const { return (IsSecure() ? "https://" : "http://") + web.host; }

    // The game sends no Origin; a browser sends the page's, which must then be this server's own, so that a page from
    // elsewhere cannot play or post through a visitor's browser.
    bool IsOwnOrigin(const WebRequest& web) const {
        return web.origin.empty() || ToLower(web.origin) == ToLower(Origin(web));
    }

    // A page whose own name now leads to this server sends that name as its Host, and its Origin matches it, so the
    // Origin alone cannot tell it from a page of this server. A name that is an address cannot have been re-pointed.
    bool ServesHost(const std::string& host) const {
        const std::optional<WebAddress> named = WebAddress::Parse("ws://" + host);
        if (!named || named->target != "/") return false;
        if (named->IsLoopback()) return true;
        const auto isNamed = [&](const std::string& name) { return ToLower(name) == named->host; };
        return std::ranges::any_of(options.hostNames, isNamed) || std::ranges::any_of(options.addresses, isNamed);
    }

    bool MayUpgrade(const WebRequest& web) const {
        const bool isGamePath = web.target == kReleasePath || web.target == kTestPath;
        const bool hasKey = options.accessKey.empty() || SameSecret(web.accessKey, options.accessKey);
        return isGamePath && hasKey && ServesHost(web.host) && IsOwnOrigin(web);
    }

    void Open(ConnectionId id, const WebRequest& web) {
        service.Open(id, Origin(web), web.peer);
        // Only the game holds the key, so its link leaves the pool of links that have not shown who they are at once,
        // where others' could crowd it out before its login.
        if (!options.accessKey.empty()) listener.Admit(id);
    }

    void CloseSuperseded() {
        for (const SessionId id : service.TakeSuperseded()) listener.Close(id, CloseCode::PolicyViolation);
    }

    // The path only selects the bundle; no part of it reaches the file system.
    WebReply ServeBundle(const WebRequest& web) {
        std::optional<std::string> text;
        if (web.method == "GET" && web.target.starts_with(kBundlePath)) {
            const std::filesystem::path& published = service.CurrentSettings().login.publishedBundleFile;
            text = published.empty() ? bundle.text : TryReadFile(published);
        }
        return text ? WebReply{.body = std::move(*text)} : WebReply{.status = kNotFound, .body = "Not found"};
    }
};

LocalServer::LocalServer(ServerOptions options) : core_(std::make_unique<Core>(std::move(options))) {}

LocalServer::~LocalServer() = default;

std::uint16_t LocalServer::Port() const {
    return core_->listener.Port();
}

const std::string& LocalServer::AccessKey() const {
    return core_->options.accessKey;
}

std::string LocalServer::OwnPlayersFeedbackPage(const std::string& feedbackPage) {
    if (feedbackPage.empty()) return feedbackPage;
    std::string code;
    core_->listener.Call([&] { code = core_->pages.NewCode(); });
    if (code.empty()) return feedbackPage;
    return feedbackPage + (feedbackPage.find('?') == std::string::npos ? "?" : "&") + Pages::kCodeField + "=" + code;
}

std::vector<std::string> LocalServer::Urls() const {
    std::vector<std::string> urls;
    for (const std::string& address : core_->options.addresses) {
        const bool isVersion6 = address.find(':') != std::string::npos;
        urls.push_back((core_->IsSecure() ? "wss://" : "ws://") + (isVersion6 ? "[" + address + "]" : address) + ":" +
                       std::to_string(Port()));
    }
    return urls;
}

void LocalServer::SetGiftSwitch(AccountId account, bool on) {
    core_->listener.Call([&] { core_->Send(core_->service.SetGiftSwitch(account, on)); });
}

void LocalServer::SetGiftSwitchForAll(bool on) {
    core_->listener.Call([&] {
        core_->service.CurrentSettings().giftSwitch = on;
        for (const Account& account : core_->store.Accounts()) SetGiftSwitch(account.id, on);
    });
}

void LocalServer::SetLoginPolicy(LoginPolicy policy) {
    core_->listener.Call([&] { core_->service.CurrentSettings().login = std::move(policy); });
}

void LocalServer::DropConnections() {
    core_->listener.Call([&] {
        for (const SessionId id : core_->service.Sessions()) core_->listener.Drop(id);
    });
}

void LocalServer::WithStore(const std::function<void(Store&)>& job) {
    core_->listener.Call([&] { job(core_->store); });
}

}  // namespace tarvexo::server
