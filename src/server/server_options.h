// Everything that can be chosen about a game server, whether it runs inside the game or alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/app/protocol/records/session_records.h"

namespace tarvexo::server {

enum class UpdateNotice { None, Optional, Forced };

// How logins are answered. The defaults let everyone in on the server's own tables.
struct LoginPolicy {
    // The next `waitCount` logins are told to come back after `waitSeconds`; zero seconds delays nobody.
    double waitSeconds = 0;
    int waitCount = 1;

    UpdateNotice update = UpdateNotice::None;
    std::string updateVersion = "2.0.0";
    std::string updateUrl;

    // When not empty, every login is refused with this text.
    std::string refusal;

    // Where clients fetch the tables: a whole address, or a path on this server such as "/config/2.json".
    // Empty names the server's own bundle, which a client that has it built in does not download.
    std::string bundleUrl;
    // What this server answers under "/config/", read anew for each request. Empty serves its own bundle.
    std::filesystem::path publishedBundleFile;
};

// What one client may take of the server, so that none can lock the others out. docs/server.md says what a client
// gets when it meets each one.
struct ServerLimits {
    // A link must log in this soon after it connects, and each message must arrive whole this soon after it began.
    std::chrono::seconds loginDeadline{10};
    std::chrono::seconds messageDeadline{10};
    // Links from one address (an IPv6 /64) that have not logged in yet.
    std::size_t linksBeforeLogin = 16;
    // New links from one address in a second, those that log in within it not counted. Each may cost a TLS
    // handshake, some 5 ms of the server's one thread.
    std::size_t connectionsPerSecond = 20;
    // The largest frame before login, which a login request fits many times over.
    std::size_t frameBytesBeforeLogin = 16 << 10;
    // What all links together may hold of frames that have not arrived whole.
    std::size_t heldInputBytes = 64 << 20;
    // What may wait to be written to one link, the frame being written included, and what the kernel may hold of
    // it besides. Every reply and push is made to fit the first; the second keeps many links that do not read from
    // tying up the kernel's memory.
    std::size_t queuedOutputBytes = 1 << 20;
    std::size_t sendBufferBytes = 64 << 10;
    // What all links together may have waiting to be written.
    std::size_t queuedOutputBytesInAll = 64 << 20;
    // New accounts from one address in an hour and in a day, and broadcasts from one address in a day.
    int newAccountsPerHour = 10;
    int newAccountsPerDay = 20;
    int broadcastsPerDay = 40;
    // Logged-in links of one account, of which a further login closes the oldest, and of one address, past which a
    // login is told to wait. Players behind one NAT share the second: it keeps 64 addresses from filling the server.
    std::size_t linksPerAccount = 4;
    std::size_t linksPerAddress = 64;
    // The keys and bytes of an account's record, far above what the game writes.
    std::size_t recordKeys = RecordLimits::kRecordKeys;
    std::size_t recordBytes = RecordLimits::kRecordBytes;
    // What the logins of one account may read of its record in a minute, since each login sends the whole record, and
    // what those of one address may, enough for a household that shares it.
    std::size_t loginRecordBytesPerMinute = 4 << 20;
    std::size_t loginRecordBytesPerAddressAndMinute = 16 << 20;
    // Logins of one account in a minute, relogins and their deliveries included: a link that drops every few seconds
    // still gets back in.
    std::size_t loginsPerAccountAndMinute = 12;
    // False lifts every limit that counts by address, for a server that only its own game can reach.
    bool perAddress = true;
    // Every 127.x.y.z and ::1 is one address, as one machine. False counts each apart, as tests do to stand for
    // clients on many machines.
    bool loopbackIsOneAddress = true;
};

// The AES key and vector of the table bundle and of binary frames, 16 characters each.
struct CipherSettings {
    std::string key;
    std::string vector;
};

struct ServerOptions {
    // Created when missing; ":memory:" keeps nothing.
    std::filesystem::path databaseFile;
    // How long a request waits for another process's write to the database before it fails; empty for the usual.
    std::optional<std::chrono::milliseconds> busyWait;

    std::vector<std::string> addresses = {"127.0.0.1"};
    std::uint16_t port = 0;  // 0 picks a free one
    // PEM files; with them the server speaks TLS only.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    // Holds for every player whose own switch was never set.
    bool giftSwitch = true;
    LoginPolicy login;
    ServerLimits limits;

    // The packed tables; empty for the bundle that the build made.
    std::filesystem::path bundleFile;
    // A folder of NAME.json files that replace the bundle's tables of the same name; empty for none.
    std::filesystem::path tablesFolder;
    // Empty for those of the default deployment settings.
    std::optional<CipherSettings> cipher;

    // Unix seconds; empty for the system's clock. Called on the server's thread.
    std::function<std::int64_t()> clock;
    // Fixes invitation codes, gift codes and raffle draws. Account ids are always truly random.
    std::optional<std::uint64_t> seed;

    // When not empty, a WebSocket upgrade is accepted only if it presents this key (see kAccessKeyHeader), and links
    // without it are refused before they cost anything.
    std::string accessKey;
    // When true, the feedback page opened with a one-time code of LocalServer::OwnPlayersFeedbackPage sets a cookie of
    // that opening's own, and feedback posted with it is not counted against its address: the game opens that page
    // for its own player, whom other programs on the machine must not keep from sending it.
    bool ownPlayersFeedback = false;

    // The host names by which players reach this server, besides those of loopback (localhost, 127.0.0.0/8, ::1) and
    // the addresses it binds. An upgrade or a form post whose Host header names another is refused, so that a web page
    // whose own name has been pointed at this server cannot use it through a visitor's browser.
    std::vector<std::string> hostNames;

    // Told of faults inside the server, on its thread; empty writes them to standard error.
    std::function<void(const std::string&)> onError;

    // For a server inside the game: three loopback addresses, so that the client chooses as it would in the field.
    // Its keys are made anew at each start and known to this process alone, so no other program on the machine can use
    // it, and the limits by address, which its own player would meet alone, are lifted.
    static ServerOptions Embedded(std::filesystem::path databaseFile);
};

}  // namespace tarvexo::server
