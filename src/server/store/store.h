// The server's persistent state in one SQLite file. Each operation commits by itself unless it runs inside
// Transaction(). Several stores, in several processes, may have the same file open; each serves one thread at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json.h"
#include "server/store/account.h"
#include "server/store/rankings.h"
#include "server/store/rows.h"

namespace tarvexo::server {

class Database;

struct RankingPage {
    std::vector<RankedPlayer> top;
    // The asking player's own entry and place, 1 for the first.
    RankedPlayer own;
    int ownPlace = 0;
};

// When a store reads its rankings whole.
enum class RankingsRead {
    OnFirstRanking,
    // Begun in the background as the store opens, as PrepareRankings does.
    AtOnce,
};

class Store {
public:
    // Creates the file, readable by its owner alone, when it is missing. Throws std::runtime_error if it is unusable
    // or damaged. `busyWait`: how long an operation waits for another connection's write before it throws; empty for
    // the usual.
    explicit Store(const std::filesystem::path& file, std::optional<std::chrono::milliseconds> busyWait = {},
                   RankingsRead rankingsRead = RankingsRead::OnFirstRanking);
    ~Store();

    // All of `work` is committed, or none of it when it throws.
    void Transaction(const std::function<void()>& work);
    // Runs `work`, which only reads, on the database as it stands at its first read, holding no other connection's
    // write back. Inside a transaction it just runs `work`.
    void Snapshot(const std::function<void()>& work);

    // Accounts, oldest first. Get and Edit throw for an id that does not exist.
    std::vector<Account> Accounts();
    Account GetAccount(AccountId id);
    std::optional<Account> FindByUid(const std::string& uid);
    std::optional<Account> FindByInviteCode(const std::string& code);
    void Save(Account& account);
    // Saves only what differs from `before`, the account as it was read in this transaction.
    void Save(Account& account, const Account& before);
    void Edit(AccountId id, const std::function<void(Account&)>& change);
    // Lets FindByUid find the account under a second credential.
    void AddAlias(AccountId id, const std::string& uid);

    // The player record: an object whose keys only the client gives a meaning. An absent key reads as null.
    // Each key has a version, the id of the write that stored it (see RecordWrite): "" for a key stored before versions
    // were kept, or by a write that keeps none, and for an absent key.
    struct RecordKey {
        std::string name;
        std::string json;  // empty for an absent key
        std::string version;
    };
    // As stored, in the order in which the keys were first stored.
    std::vector<RecordKey> RecordKeysOf(AccountId id);
    RecordKey FindRecordKey(AccountId id, const std::string& key);
    Json Record(AccountId id);
    Json RecordValue(AccountId id, const std::string& key);
    // The value's JSON text, empty for an absent key.
    std::string RecordText(AccountId id, const std::string& key);
    // Over any version. `version` empty keeps none.
    void SetRecordValue(AccountId id, const std::string& key, const Json& value, const std::string& version = "");
    std::size_t RecordKeys(AccountId id);
    std::size_t RecordBytes(AccountId id);

    // A counter holds the sum for one day and starts afresh with another. One without a day never does.
    std::int64_t Counter(AccountId id, const std::string& name, std::optional<Day> day);
    void AddToCounter(AccountId id, const std::string& name, std::optional<Day> day, std::int64_t amount);
    int CounterCount(AccountId id);

    std::vector<Reminder> Reminders(AccountId id);
    void SetReminder(AccountId id, const Reminder& reminder);
    void ClearReminder(AccountId id, const std::string& type);

    // Newest first. Only the latest of each player are kept.
    std::vector<ReportedEvent> Events(AccountId id);
    void Add(ReportedEvent event);
    std::vector<CreditChange> CreditChanges(AccountId id);
    void Add(CreditChange change);

    // Notes that the balance change `change`, an id made by the player's device, is applied, `fingerprint` standing for
    // what the request asked. An id of the form "<stream>-<place>" (32 lowercase hex digits, then a place from 1 on
    // without leading zeros) is known by its stream's settled mark, below which every place was applied, refused or
    // closed, and by the exact places applied or refused above it, so its places may arrive in any order; such an id is
    // a repeat whatever its fingerprint, since no other request can have made it. `floor`, the lowest place of the
    // stream that the device still holds, closes every place below it (never the change's own): the mark moves past
    // them. A place is taken only within a window above the mark, or above the floor where that is higher: kPlacesAhead
    // places, widened by one for each place of the stream noted above the mark, up to kAppliedChangesKept. So a device
    // that holds one place back may go on while the server keeps every later place exactly, and a place far beyond
    // what the stream has noted is refused. Any other id is noted as it stands, and is a Conflict when it comes again
    // with another fingerprint. An id noted as refused stays Refused.
    // Per player, the latest kChangeStreamsKept streams are kept, and the latest kAppliedChangesKept exact places of
    // streams: past either bound the oldest streams are dropped whole, never the stream of the change being noted. A
    // dropped stream's places are forgotten a part with each of the account's next changes, and are known as before
    // until they are; a change in it meanwhile brings it back with its mark. Of the ids of other forms the latest
    // kAppliedChangesKept are kept. Each costs the same whatever is kept.
    enum class Seen {
        New,       // noted now
        Repeat,    // applied before, as far as is known the same request
        Conflict,  // applied before with another fingerprint: nothing is noted
        Refused,   // refused before (RefusalOf says with what): nothing is noted
        TooFar,    // a place more than kPlacesAhead above its stream's mark: nothing is noted
    };
    static constexpr int kAppliedChangesKept = 20'000;
    static constexpr int kChangeStreamsKept = 20'000;
    // The places that a window leaves for those not yet come: an honest device's gaps are a few.
    static constexpr int kPlacesAhead = 1000;
    Seen MarkApplied(AccountId id, const std::string& change, const std::string& fingerprint, Timestamp time,
                     std::optional<std::int64_t> floor = std::nullopt);
    // Notes that `change` was refused with `err`, in a transaction of its own once the request's work is rolled back,
    // so that the same id is refused again. Nothing is noted for an id already applied or refused, nor for a place
    // beyond its stream's window. `floor` as for MarkApplied.
    void MarkRefused(AccountId id, const std::string& change, const std::string& err, Timestamp time,
                     std::optional<std::int64_t> floor = std::nullopt);
    // The err of a change noted as refused.
    std::optional<std::string> RefusalOf(AccountId id, const std::string& change);
    int ChangeStreamCount(AccountId id);
    // The whole-balance debit that a cash-out has already taken, which the device will send under `change`.
    struct DueDebit {
        std::string change;
        std::int64_t steps = 0;  // the amount in steps of $0.0001
    };
    std::optional<DueDebit> DueDebitOf(AccountId id);
    // Null clears it.
    void SetDueDebit(AccountId id, const std::optional<DueDebit>& debit);
    int AppliedChangeCount(AccountId id);

    // Gift and cash redeems are kept, the latest kRedeemsKept of each kind; a new one drops the oldest past that.
    // Cash-card redeems are all kept: each item of the tables can be taken once, and its redeem says that it was.
    static constexpr int kRedeemsKept = 1000;
    // Newest first, at most `count`.
    std::vector<Redeem> Redeems(AccountId id, const std::string& kind, int count);
    std::optional<Redeem> FindRedeem(AccountId id, const std::string& kind, int item);
    int RedeemCount(AccountId id);
    void Save(Redeem& redeem);

    // Paid orders are kept, the latest kOrdersKept; a new one drops the oldest past that. Free orders are all kept:
    // each row of the tables gives one, and its order says that it was taken.
    static constexpr int kOrdersKept = 1000;
    // The latest `count`, oldest first.
    std::vector<Order> LatestOrders(AccountId id, int count);
    // Those of the account among `ids`, oldest first.
    std::vector<Order> OrdersAmong(AccountId id, const std::vector<int>& ids);
    // The oldest `count` that the player's record has never listed.
    std::vector<Order> UnbookedOrders(AccountId id, int count);
    int FreeOrderCount(AccountId id, int card);
    int OrderCount(AccountId id);
    void Save(Order& order);

    std::optional<Invitation> InvitationOfGuest(AccountId guest);
    std::vector<Invitation> InvitationsByHost(AccountId host);
    void Save(Invitation& invitation);

    std::optional<RaffleRound> LatestRaffleRound();
    RaffleRound GetRaffleRound(int id);
    void Save(RaffleRound& round);
    std::vector<RaffleEntry> RaffleEntries(int round);
    std::optional<RaffleEntry> FindRaffleEntry(int round, AccountId id);
    int RaffleTicketsSold(int round);
    std::optional<RaffleEntry> OldestUnclaimedPrize(AccountId id);
    // The entries that took a first prize, newest first.
    std::vector<RaffleEntry> RaffleWinners(int limit);
    void Save(RaffleEntry& entry);

    // The first `length` players, best first, the older account winning a tie, and the place of `player`. Each costs
    // the same however many accounts there are, once the rankings are read: by PrepareRankings or else the first call,
    // which waits for a reading that PrepareRankings began.
    RankingPage Ranking(RankBy measure, std::size_t length, AccountId player);
    // Begins reading every ranking whole in the background, about 0.5 s at a million accounts, from snapshots of the
    // file that holds no writer back, while the store serves all else. An in-memory store reads them here.
    void PrepareRankings();
    // Waits, outside any transaction, until the rankings are read and have followed every change: before a request's
    // transaction, which would hold every other connection's write meanwhile.
    void AwaitRankings();

private:
    void KeepLatest(const std::string& table, AccountId id, int count);
    // The rankings learn of a change once it is committed, and never of one that is rolled back. They read what
    // changed from the table of changes, which also names other connections' changes.
    // Empty for every measure.
    void Rerank(AccountId id, std::optional<RankBy> measure);
    void RerankChanged();
    const RankIndex& RankingOf(RankBy measure);

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    bool inTransaction_ = false;
    // The scores that this transaction changed, to be followed once it is committed.
    std::vector<std::pair<AccountId, std::optional<RankBy>>> changedScores_;
    // This store's committed changes of scores that the rankings have yet to follow, which they do before a ranking
    // is read, or once there are kFollowedEvery: far fewer than the table keeps.
    static constexpr std::int64_t kFollowedEvery = 1000;
    std::int64_t unfollowed_ = 0;
    Rankings rankings_;
};

}  // namespace tarvexo::server
