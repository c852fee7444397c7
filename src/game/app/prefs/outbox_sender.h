// Takes the balance changes into the Outbox, sends them to the account that they were made for whenever it is logged
// in, and takes the server's answers to them; it also holds the reservations of the claims that pay at the end of a
// fly-in. PreferencesMgr owns it and offers its claims to the rest of the game (PreferencesMgr::Claim, Reserving,
// Releasing).
//
// What an answer that names a change's id means:
// - applied or repeated: the server has it, and it leaves the outbox;
// - refused: the server applied nothing and never will under that id, and it leaves the outbox too (the screens' own
//   listeners show what they show for it);
// - "try again" (`Answer::kRetryKey`): the server applied nothing and noted nothing. The change stays and is sent
//   again under the same id after kRetryWait, and after every login; that answer counts as no answer;
// - "another change has this id", whatever the id's form: the server holds that change, in another encoding or as
//   another version made it, so it is taken as applied, logged as an error and removed; its content never leaves
//   again under another id;
// - "place too far ahead": beyond the window that the server takes above its stream's mark; it is dropped, logged as
//   an error.
// An answer to a change that carried marks, and the answer to a record batch (S2C_preferences, which alone vouches for
// it), say what the server holds of each key written; a batch that the server could not take for the moment is sent
// again as a change is. No write leaves while an earlier write of one of its keys is unanswered (Outbox::IsBlocked).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/app/prefs/outbox.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class BaseS2CJsonProto;
class TimerInfo;

// The ids of changes that wait for the end of a fly-in; see PreferencesMgr::Reserving.
class ReservedChanges {
public:
    ReservedChanges() = default;
    explicit ReservedChanges(std::vector<std::string> ids) : ids(std::move(ids)) {}
    bool IsEmpty() const { return ids.empty(); }
    const std::vector<std::string>& Ids() const { return ids; }

private:
    friend class OutboxSender;
    std::vector<std::string> ids;
};

class OutboxSender final : public Tracked {
public:
    // A change sent after this many logins without an answer is dropped.
    static constexpr int kMaxSends = 20;
    // How soon the outbox's removals reach the disk, and a write that failed is tried again.
    static constexpr float kWriteInterval = 1;  // seconds
    // How long a change that the server could not take for the moment waits before it is sent again.
    static constexpr float kRetryWait = 5;  // seconds

    explicit OutboxSender(std::filesystem::path file);
    ~OutboxSender();

    void StartUp();
    void Dispose();

    // Whether a request can leave now: logged in, on a link that is up.
    static bool CanSend();

    const Outbox& Pending() const { return outbox; }
    // Once the login's record is in: until then nothing leaves. Releases what an earlier run left reserved, since its
    // claim was marked.
    void Open();
    // The session's account, at its first login; see Outbox::SetOwner. A relogin that lands on another account starts
    // the session again (LoginCtrl), so the owner stays for the session's life.
    void SetOwner(const std::string& uid);
    // Sends every change again, once, and drops those sent after too many logins.
    void OnLoggedIn();
    // Sends what is due, unless a claim is being made.
    void Send();
    // Writes what waits in memory.
    void Flush();
    // A write of the owner's record; see Outbox::Queue.
    void Queue(const std::string& key, Json value) { outbox.Queue(key, std::move(value)); }
    // Puts the queued keys that may leave in a batch, and sends it, when a request can leave now.
    void SendRecord();
    // See Outbox::Reconcile.
    Json::Object Reconcile(const Json& record, const std::map<std::string, std::string>& versions);

    // Keeps the change and sends it, or reserves it for the claim being made; see PreferencesMgr::SaveCredit.
    bool Post(const char* type, Json data, bool isSpend);
    // Takes the answer to a change, or to a record batch; the record keys whose value is now the server's, with it.
    Json::Object TakeAnswer(const BaseS2CJsonProto& answer);
    Json::Object TakeRecordAnswer(const BaseS2CJsonProto& answer);

    // A claim: see PreferencesMgr::Claim. EndClaim is true when the outermost one ended; the record keys written in it
    // become the marks of the first change that it posted, if any, or else, with `keptInto`, a reserved batch.
    void BeginClaim(ReservedChanges* keptInto = nullptr);
    bool EndClaim(const std::vector<std::string>& keysWritten);
    bool IsInClaim() const { return claimDepth > 0; }

    // What PreferencesMgr::Reserving and Releasing set for their lifetime, each returning what was set before.
    struct Reservation {
        ReservedChanges* into = nullptr;
        std::string id;
        std::string awaits;
    };
    Reservation Reserving(Reservation reservation);
    ReservedChanges* Releasing(ReservedChanges* ticket);
    void Release(ReservedChanges& ticket);
    void Drop(ReservedChanges& ticket);
    void Settle(const ReservedChanges& ticket);
    ReservedChanges Awaiting(const std::string& what) const;

private:
    void FlushOutbox();
    // A toast when the outbox cannot be written.
    void TellIfUnsaved();
    void SendAgain();
    bool IsForOwner(const std::string& id) const;
    // Whether the answer asks for its request again later, which is then due after kRetryWait.
    bool TakeRetry(const BaseS2CJsonProto& answer, const std::string& id);
    Json::Object TakeKeyStates(const Json& states, const std::string& id);

    Outbox outbox;
    std::shared_ptr<TimerInfo> writeTimer;
    std::shared_ptr<TimerInfo> retryTimer;
    bool isOpen = false;
    bool hasToldUnsaved = false;
    // The changes sent since the latest login, each counted once; of them, those that the server could not take for the
    // moment, waiting for kRetryWait, and those whose wait is over.
    std::set<std::string> sentSinceLogin;
    std::set<std::string> retrying;
    std::set<std::string> retryDue;
    // Of the claims being made, and what they hold back.
    int claimDepth = 0;
    std::string claimsChange;               // the first change that the claim posted
    ReservedChanges* claimsKeys = nullptr;  // where a claim that posts no change reserves its record keys
    std::vector<std::string> heldBack;      // the changes taken, as logged once they are written
    Reservation reservation;
    ReservedChanges* releasing = nullptr;
};

}  // namespace tarvexo
