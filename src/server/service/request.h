// What a handler works with: the player who asked, the server's state, and the messages to send. Nothing that a handler
// changes or sends takes effect until it returns; when it throws, nothing does.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/json_record.h"
#include "server/rules/tables.h"
#include "server/server_options.h"
#include "server/service/allowances.h"
#include "server/service/envelope.h"
#include "server/store/store.h"

namespace tarvexo::server {

// Refuses the request. The text is the reply's "err", which some screens show to the player as it stands.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& err, Json replyData = {}) : runtime_error(err), data(std::move(replyData)) {}

    // For a refusal that is not the request's own fault, such as a limit of the moment: the same request may be
    // granted later, so a change refused so is not noted, and its answer tells the client to send it again.
    static Refusal ForNow(const std::string& err, Json replyData = {}) {
        Refusal refusal(err, std::move(replyData));
        refusal.isForNow = true;
        return refusal;
    }

    Json data;
    bool isForNow = false;
    // The id of the balance change refused, unless the refusal is for now: it is noted once the request's work has
    // been rolled back, so that the same change sent again is refused again.
    std::optional<std::string> change;
    // The floor that the change named (C2S_update_credit_data::floor), which closes places when it is noted.
    std::optional<std::int64_t> floor;
};

inline void Require(bool condition, const char* err) {
    if (!condition) throw Refusal(err);
}

// These refuse a text that the server would otherwise store or pass on unchecked.
void RequireShort(std::string_view text, std::size_t maxBytes);
void RequireEmail(std::string_view address);

// What holds for all players.
struct Settings {
    Tables tables;
    std::string bundleVersion;
    bool giftSwitch = true;
    LoginPolicy login;
    std::uint64_t seed = 0;
    ServerLimits limits;
};

// One connection.
struct Session {
    std::string origin;     // how it reached this server over HTTP, such as "http://127.0.0.1:8006"
    std::string peer;       // the client's address, by which some limits count
    AccountId account = 0;  // 0 before login
    // The client takes the first info message of a run for the answer to its start-up request, so none may be pushed
    // before that.
    bool started = false;
    bool toldGiftSwitch = false;
    std::string referrer;
};

struct Outgoing {
    enum class To { Sender, Player, Everyone };

    To to;
    AccountId player;
    Envelope message;
};

enum class Purpose { InviteCode, GiftCode, RaffleDraw };

class Request {
public:
    Request(Store& store, Settings& settings, Allowances& allowances, Session session, std::string replyName,
            Timestamp now);

    // Messages leave in the order of these calls.
    template <class Data>
    void Reply(const Data& data) {
        outgoing.push_back({Outgoing::To::Sender, 0, {replyName_, "", ToJson(data)}});
    }
    // Without a copy, for a large reply.
    void Reply(Json&& data) { outgoing.push_back({Outgoing::To::Sender, 0, {replyName_, "", std::move(data)}}); }
    // To every connection of the player, if there is any.
    template <class Data>
    void PushTo(AccountId account, const char* name, const Data& data) {
        outgoing.push_back({Outgoing::To::Player, account, {name, "", ToJson(data)}});
    }
    template <class Data>
    void Push(const char* name, const Data& data) {
        PushTo(player.id, name, data);
    }
    template <class Data>
    void PushToEveryone(const char* name, const Data& data) {
        outgoing.push_back({Outgoing::To::Everyone, 0, {name, "", ToJson(data)}});
    }

    bool GiftSwitchOf(const Account& account) const { return account.giftSwitch.value_or(settings.giftSwitch); }
    // For what only the play-money reward layer offers, which a player without the switch does not see.
    void RequireGiftSwitch() const { Require(GiftSwitchOf(player), "Not offered by this server"); }
    Timestamp NextMidnight() const;
    double ZoneHours() const;

    // The same sequence for the same seed, purpose and subject, whatever other players do meanwhile.
    std::mt19937_64 Random(Purpose purpose, std::int64_t subject) const;

    Store& store;
    Settings& settings;
    Allowances& allowances;
    const Tables& tables;
    const Timestamp now;
    const Day today;
    Session session;
    // Saved when the handler returns. Other accounts are saved by whoever changes them.
    Account player;
    std::vector<Outgoing> outgoing;
    // What the server logs of a request that it has served all the same, such as a damaged stored value.
    std::vector<std::string> faults;

private:
    std::string replyName_;
};

// Capitals and digits that cannot be mistaken for each other.
std::string RandomCode(std::mt19937_64& random, std::size_t length);

}  // namespace tarvexo::server
