// tarvexo-server: the game server on its own. It serves until SIGINT or SIGTERM.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iostream>

#include "runtime/io/command_line.h"
#include "server/local_server.h"
#include "server/service/bundle.h"

namespace tarvexo::server {
namespace {

constexpr const char* kProgram = "tarvexo-server";
constexpr std::uint16_t kDefaultPort = 8006;

// Lets a word from `choices`, and nothing else, set `value`.
template <class T>
void AddChoice(CLI::App& app, const std::string& name, T& value, const std::map<std::string, T>& choices,
               const std::string& help) {
    // The check runs before the callback, so at() meets only words that are keys of the map and
    // cannot throw. The callback holds its own copy of `choices`, but `value` by reference, so the
    // target must stay in place until parsing is over.
    app.add_option_function<std::string>(
           name, [&value, choices](const std::string& word) { value = choices.at(word); }, help)
        ->check(CLI::IsMember(choices));
}

// These options write straight into `login`, and a field whose option is not given keeps its
// value. The result is the policy that the server starts with; LocalServer::SetLoginPolicy
// replaces it as a whole.
void AddLoginOptions(CLI::App& app, LoginPolicy& login) {
    app.add_option("--login-wait", login.waitSeconds, "Tell the first logins to come back after this many seconds")
        ->check(CLI::Range(0, 86'400));
    app.add_option("--login-wait-count", login.waitCount, "How many logins are told to wait (default 1)");
    AddChoice(app, "--update", login.update, {{"optional", UpdateNotice::Optional}, {"forced", UpdateNotice::Forced}},
              "Announce a new version of the game at login");
    app.add_option("--update-version", login.updateVersion, "The version to announce");
    app.add_option("--update-url", login.updateUrl, "Where to get it");
    app.add_option("--refuse-logins", login.refusal, "Refuse every login with this text");
    app.add_option("--bundle-url", login.bundleUrl,
                   "Where clients fetch the tables: an address, or a path here such as /config/2.json");
    app.add_option("--publish-bundle", login.publishedBundleFile, "The file to serve under /config/");
}

void AddOptions(CLI::App& app, ServerOptions& options) {
    app.add_option("--port", options.port, "The port to listen on; 0 picks a free one")->capture_default_str();
    app.add_option("--bind", options.addresses, "The numeric addresses to listen on")->capture_default_str();
    app.add_option("--host-name", options.hostNames,
                   "A name by which players reach this server, such as game.example; may be given again. Loopback's "
                   "and the bound addresses are always served; a browser's upgrade or post to any other is refused");
    app.add_option("--db", options.databaseFile, "The database file; created when missing")->required();
    auto* cert = app.add_option("--cert", options.certificateFile, "A PEM certificate; with it only TLS is spoken");
    auto* key = app.add_option("--key", options.keyFile, "Its PEM private key");
    cert->needs(key)->check(CLI::ExistingFile);
    key->needs(cert)->check(CLI::ExistingFile);
    AddChoice(app, "--gift-switch", options.giftSwitch, {{"on", true}, {"off", false}},
              "Whether players see the play-money reward layer (default on)");

    app.add_option("--bundle", options.bundleFile, "The packed tables (default: those of this build)")
        ->check(CLI::ExistingFile);
    app.add_option("--tables", options.tablesFolder, "A folder of NAME.json files that replace tables of the bundle")
        ->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>(
           "--deployment", [&options](const std::string& file) { options.cipher = ReadCipher(file); },
           "A deployment settings file with the clients' cipher key and vector")
        ->check(CLI::ExistingFile);
    // Left out, the seed is drawn at random when LocalServer fills in its defaults.
    app.add_option("--seed", options.seed, "Fixes invitation codes, gift codes and raffle draws");
    app.add_option_function<std::int64_t>(
        "--now",
        [&options](std::int64_t start) {
            // The offset is taken once, while parsing, so the clock runs on from `start` at its
            // normal pace: a start of 1000 at real time 5000 gives -4000, and ten seconds later
            // the clock reads 1010.
            options.clock = [offset = start - std::time(nullptr)] { return std::time(nullptr) + offset; };
        },
        "Start the server's clock at these Unix seconds");
    AddLoginOptions(app, options.login);
}

// Every player holds a descriptor, and the usual soft limit is about a thousand.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // Raising the soft limit as far as the hard one needs no privilege. A failure is passed over:
    // the server then runs with the limit it was given.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(ServerOptions options) {
    // Blocked before the server's thread exists, so that only sigwait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A signal that arrives while the server is still being built stays pending, and sigwait then
    // takes it at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    RaiseDescriptorLimit();

    // The server already listens when its constructor returns, so the addresses printed below
    // carry the port really bound, also after --port 0.
    const LocalServer server(std::move(options));
    for (const std::string& url : server.Urls()) std::cout << "listening on " << url << std::endl;
    int signal = 0;
    // Either signal ends the wait. `server` then goes out of scope, and its destructor does the
    // orderly stop.
    sigwait(&stopSignals, &signal);
}

int Run(int argc, char** argv) {
    CLI::App app("The Tarvexo game server. It keeps play money only; nothing is paid out.", kProgram);
    // The port is set before AddOptions, because capture_default_str copies the value of that
    // moment into the help text.
    ServerOptions options{.port = kDefaultPort};
    AddOptions(app, options);
    return RunCommandLine(app, argc, argv, [&options] {
        Serve(std::move(options));
        return 0;
    });
}

}  // namespace
}  // namespace tarvexo::server

int main(int argc, char** argv) {
    return tarvexo::server::Run(argc, argv);
}
