// What the server has not yet taken from this device: the balance changes made, each for the account that it was made
// for, and the writes of the player record that the server has not answered: the keys queued for the next batch, the
// batches sent, and the marks that a change carries. They are kept in the data folder, written whole and atomically
// before a change is reported as made, so that neither a lost link nor a killed game loses them.
//
//     Outbox outbox(folder / "Outbox.json");
//     const std::string id = outbox.Add("C2S_update_credit", data).id;  // on disk when this returns
//     ...
//     outbox.Remove(id);  // when the server has answered it; on disk by the next Flush
//
// A change has its id from the moment it is kept, reserved or not, and keeps it for ever: `<stream>-<place>`, the
// stream drawn at random for each run and never read from the file, the places counting 1, 2, 3, ... in the order in
// which this run keeps its changes; or an id that its caller gave it. So no earlier file, copy or restore of the data
// folder can hold an id that this run makes, and a change that a backup or a lost write brings back leaves under the id
// that the server knows. Changes() is in the order in which they were kept.
//
// A reserved change is kept from the moment of a claim, but not sent until it is unreserved.
//
// The owner's changes and record keys are in the file named; those of other accounts, which only change at a switch
// of owner or at a bound, in a second file beside it, so that the player's own writes stay short. A kill between the
// two writes of a switch leaves a change in both at worst, never in neither, and the load takes it once.
//
// Each write of a record key names the version that it was based on: the id of the latest write of that key that this
// device made or heard of (see RecordWrite). A batch, `<stream>-r<n>`, and a change's marks are writes with ids; a
// queued key is one too once it leaves in a batch. The unanswered writes of a key form its chain (ChainOf): it rests on
// the version that the server last stored of the key as far as the device knows, each write is based on the one
// before, and the queued write is last. The version known of a key is read from its chain and nowhere else. No write
// leaves while an earlier write of its key is unanswered (IsBlocked), so the chain reaches the server in order, and a
// write that does not continue the server's version is stale: the server keeps its own value, which the game takes.
//
// A file that cannot be read whole, or holds an entry that is not a change request that can be sent, is moved aside
// under a new name and logged, and what can be used of it is kept: every whole change, batch and queued key. One that
// cannot be written is logged and tried again at every change and Flush; the changes still leave from memory meanwhile,
// and WriteFailed() says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/protocol/records/session_records.h"
#include "runtime/io/json.h"

namespace tarvexo {

class Outbox {
public:
    struct Change {
        std::string id;           // the id that it leaves with; also its `data`'s "id"
        std::string type;         // the request's name
        Json data;                // the request's data
        int sends = 0;            // how many logins it has been sent after
        bool isReserved = false;  // kept, but not to be sent until unreserved
        std::string awaits;       // what decides whether a reserved change is due; empty when its claim is marked
        std::string owner;        // the account that it was made for; empty when made before any login
    };
    // A write of one record key.
    struct KeyWrite {
        Json value;
        std::string base;  // the version that it was based on; "" for none
    };
    using KeyWrites = std::map<std::string, KeyWrite>;
    struct Batch {
        std::string id;
        KeyWrites writes;
        bool isReserved = false;  // kept, but not to be sent until unreserved, as a reserved change is
        int sends = 0;            // how many logins it has been sent after
    };
    // What an account has of the record that the server has not answered, and the version that each key's chain rests
    // on: the server's, or that of the latest write of the key that it answered. (The files keep the version known of
    // each key instead, the latest write's; Load rests each chain on the base of its first write.)
    struct Record {
        KeyWrites queued;
        std::vector<Batch> batches;
        std::map<std::string, std::string> settled;
    };
    // Where a write of a record key waits.
    enum class Waits { kQueued, kBatch, kReservedBatch, kMark, kReservedMark };
    // One write of a key; the queued write has no id until it leaves in a batch.
    struct Link {
        std::string id;
        std::string base;
        const Json* value;  // in the outbox, valid until it changes
        Waits where;
    };
    // The unanswered writes of one key: `links` continue `settled` in order, each based on the one before, the queued
    // write last; `stale` are those that do not, such as a change's marks that a login found stale, which wait for the
    // change's answer.
    struct Chain {
        std::string settled;
        std::vector<Link> links;
        std::vector<Link> stale;
        // The version that a write made now is based on: the latest write that leaves, or else `settled`.
        std::string Known() const;
        // Whether a write based on `base` must wait for an earlier write of the key to be answered.
        bool IsBehind(const std::string& base) const;
    };

    // Changes of accounts other than the owner are kept, for when the owner logs in again, up to this many; past it the
    // oldest are dropped with a warning. Of the record keys, those of this many accounts besides the owner.
    static constexpr std::size_t kOtherAccountsChangesKept = 1000;
    static constexpr std::size_t kOtherAccountsRecordsKept = 8;
    // Of the closings that a bound left for other accounts, this many are kept besides those changes.
    static constexpr std::size_t kOtherAccountsClosingsKept = 1000;
    // What the writes of one batch, or a change's marks, may fill of a request: the server's bound less room for the
    // envelope, the id and the change's own data.
    static constexpr std::size_t kBatchBytes = RecordLimits::kRequestBytes - (4 << 10);

    // What a write of `key` adds to a request: its value, and the key with its base in the batch's lists.
    static std::size_t WriteBytes(const std::string& key, const KeyWrite& write);

    // Whether `id` has the form of the ids that this version makes, `<stream>-<place>`, rather than one of a caller's
    // making or of an earlier version.
    static bool IsStreamId(std::string_view id);
    // Whether the writes of `key` hold a claim set, which the server merges with its own (RecordWrite::merge): the
    // day's claimed tasks and the achievements claimed.
    static bool MergesWrites(std::string_view key);
    // A closing: a credit change of nothing with `from` ClosedPlace::kFrom, under the id of a place that will never be
    // sent otherwise, so that the server's mark of its stream moves past it.
    static bool IsClosing(const Change& change);

    explicit Outbox(std::filesystem::path file);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // The account that new changes are made for, and whose record keys Record holds; empty before the first login.
    const std::string& Owner() const { return owner_; }
    // Another account's changes and record keys stay, and wait until it is the owner again. Changes made before any
    // login become the new owner's.
    void SetOwner(const std::string& uid);

    // Of every account.
    const std::vector<Change>& Changes() const { return changes_; }
    bool IsOwners(const Change& change) const { return change.owner == owner_; }
    // By its id, the owner's first: ids of a caller's making, such as a check-in's place in its account's series, may
    // be alike in two accounts. Null when none has it. Every operation below that takes an id finds its change so.
    const Change* Find(const std::string& id) const;
    // The diamonds that the owner's changes not yet answered take from the balance: what the balance that the server
    // last reported does not show yet.
    int PendingCreditSpends() const;

    // Gives `data` an "id" of the next place and keeps it after the others.
    const Change& Add(const std::string& type, Json data);
    // As Add, but the change is not to leave until Unreserve; with an `id` of the caller's, under that one. With an
    // `id` that one of the owner's changes has already, that change.
    const Change& Reserve(const std::string& type, Json data, const std::string& id = {},
                          const std::string& awaits = {});
    // Lets a reserved change leave under its id, with `data` in place of its own unless that is null. False when no
    // reserved change of that type has the id.
    bool Unreserve(const std::string& id, const std::string& type, Json data = {});
    // A reserved change that awaited something is now due whenever its reservation ends.
    void Settle(const std::string& id);
    void CountSend(const std::string& id);
    // Gives the change up. One with a place of a stream is closed: its content gives way to a closing under its id,
    // which leaves as any change does, to the account that the change was made for, and is on the disk when this
    // returns. One of another id, or a closing, is removed as by Remove. True when closed.
    bool Close(const std::string& id);
    bool Remove(const std::string& id);

    // The owner's record writes.
    const Record& Writes() const { return record_; }
    // The owner's writes of `key`.
    Chain ChainOf(const std::string& key) const { return ChainOf(record_, owner_, key); }
    // The version that a write of `key` made now is based on: the latest write of it made, or else the server's
    // version.
    std::string KnownVersion(const std::string& key) const { return ChainOf(key).Known(); }
    // A write of `key`: it joins the one queued, or is queued on the known version.
    void Queue(const std::string& key, Json value);
    // The queued keys that no unanswered write holds back leave the queue in batches of the next ids, each within one
    // request (kBatchBytes, RecordLimits::kRecordKeys). A value longer than any request can carry
    // (RecordLimits::kValueBytes) can never be stored: its write is given up, and its key is in TakeGivenUp. The first
    // batch made; null when none.
    const Batch* MakeBatch();
    // The queued writes of `keys` leave the queue in a reserved batch of the next id, which waits for UnreserveBatch
    // as a reserved change waits for Unreserve. Null when none of them is queued.
    const Batch* ReserveBatch(const std::vector<std::string>& keys);
    // False when no reserved batch has the id.
    bool UnreserveBatch(const std::string& id);
    // Makes each of the owner's batches, and each change's marks, fit one request, as MakeBatch does: what a file of an
    // earlier run left past the bound goes back to the queue, or is given up.
    void FitRequests();
    // The keys whose writes were given up since last asked, as they could never be stored: the server's value stands.
    std::set<std::string> TakeGivenUp() { return std::exchange(givenUp_, {}); }
    // The queued writes of `keys` become marks of the owner's change `id`, which has not left yet.
    void Mark(const std::string& id, const std::vector<std::string>& keys);
    // The writes that the change carries as its marks, {key: RecordWrite}; empty when none.
    static const Json& MarksOf(const Change& change);
    // A key's write as a change's marks carry it: the one place where a write becomes its RecordWrite.
    static Json MarkOf(const std::string& key, Json value, const std::string& base);
    // Whether an earlier write of one of its keys is unanswered, so that it must wait.
    bool IsBlocked(const Change& change) const;
    bool IsBlocked(const Batch& batch) const;
    const Batch* FindBatch(const std::string& id) const;
    bool RemoveBatch(const std::string& id);
    void CountBatchSend(const std::string& id);
    // The batch will never be stored (refused whole, or unanswered after too many logins): it leaves its keys' chains,
    // and each later write of its keys is based on what it was based on.
    bool GiveUpBatch(const std::string& id);
    // What the server holds of `key` after the write `id`, which has left the outbox: its version, and its value where
    // that is not the write's. The server's value, to show, when the device has no write that continues it; the
    // pending writes of that key are stale then and go, but for a change's marks, which the server refuses. A claim
    // set that the server merged (MergesWrites) answers with the union under the write's own id: it is taken into the
    // later writes of the key, and shown.
    std::optional<Json> TakeKeyState(const std::string& key, const std::string& id, const std::string& version,
                                     const Json* value);
    // As TakeKeyState, for a key whose value the server holds but withheld: the pending writes of that key that do not
    // continue the server's version go, and the version known stays as it was, so that no write is based on a value
    // that the device has not seen. True when the value is still to be read, at a login.
    bool TakeWithheld(const std::string& key, const std::string& id, const std::string& version);
    // At a login: the server's `record` and `versions`. Of each key with pending writes, those that continue the
    // server's version stay and the rest go (stored, or stale). The values to show: of each key with writes that stay,
    // the latest of them; of every other key that the server holds, the server's.
    Json::Object Reconcile(const Json& record, const std::map<std::string, std::string>& versions);

    // Until Release, changes stay in memory; Release writes them all at once.
    void Hold() { isHeld_ = true; }
    void Release();
    // Writes the files that are behind memory, unless held: what Remove and CountSend left there, and a write that
    // failed. Every other change writes at once.
    void Flush();
    // Whether the latest write failed, so that the files lack what memory holds.
    bool WriteFailed() const { return owners_.hasFailed || others_.hasFailed; }

private:
    // Of the files' contents as they are read: which changes have been taken, by account and id, and which were set
    // aside, by account and id.
    struct Loading {
        std::set<std::pair<std::string, std::string>> seen;
        std::vector<std::pair<std::string, std::string>> setAside;
    };
    // Of each of the two files: whether it is behind memory, and whether its latest write failed.
    struct FileState {
        bool isBehind = false;
        bool hasFailed = false;
    };

    void Load();
    // The owner's record writes, and those of other accounts from the owner's file (where an earlier version or a kill
    // during a switch left them) and from the other file.
    void TakeRecords(Record owners, OrderedMap<std::string, Record> othersInOwnersFile,
                     OrderedMap<std::string, Record> others);
    // The changes that read of a file's entries; the owner's file has `fileOwner`. The rest are set aside.
    std::vector<Change> TakeChanges(const std::vector<Json>& entries, const std::string* fileOwner,
                                    const std::filesystem::path& file, bool& isDamaged, Loading& loading);
    void SetAsideIfDamaged(bool isDamaged, const std::filesystem::path& file, size_t kept, FileState& state);
    const Change& Append(const std::string& type, Json data, std::string id, bool isReserved,
                         const std::string& awaits);
    std::vector<Change>::iterator Locate(const std::string& id);
    std::string NextId() { return stream_ + "-" + std::to_string(nextPlace_++); }
    // The writes of `record` and of `account`'s changes, by key; of `key` alone when given.
    using Links = std::map<std::string, std::vector<Link>>;
    Links LinksOf(const Record& record, const std::string& account, const std::string* key) const;
    // The chain of `key` among its `writes`.
    static Chain Walk(const Record& record, const std::string& key, std::vector<Link> writes);
    Chain ChainOf(const Record& record, const std::string& account, const std::string& key) const;
    // What the files keep of `record`'s versions: the version known of each key.
    std::map<std::string, std::string> KnownVersions(const Record& record, const std::string& account) const;
    // Rests each chain of `record`, read with the version known of each key, on the base of its first write.
    void RestChains(Record& record, const std::string& account) const;
    bool IsEmpty(const Record& record, const std::string& account) const;
    // The server stored the write `id` of each of `keys`: a chain that it begins rests on it now.
    void Settle(const std::vector<std::string>& keys, const std::string& id);
    void SetSettled(const std::string& key, const std::string& version);
    void DropWrites(const std::string& key, const std::set<std::string>& keptIds, bool keepsQueued);
    // The write `from` of `key` leaves its chain unstored: the writes of the key based on it are based on `to`, its own
    // base, instead.
    void Unlink(const std::string& key, const std::string& from, const std::string& to);
    std::vector<Change>::iterator Erase(std::vector<Change>::iterator change);
    // Gives up the marks of an owner's change that no request could carry, and leaves in the queue those past what one
    // request may carry with the change. True when it changed them.
    bool FitMarks(Change& change);
    // Whether a write can never be stored, which is logged and noted in givenUp_.
    bool IsTooLong(const std::string& key, std::size_t valueBytes, const std::string& what);
    void DropOtherAccountsPastBounds();
    // What was read of a change that is set aside: its place, if its id reads, is closed on its account.
    void CloseSetAside(const std::vector<std::pair<std::string, std::string>>& setAside,
                       std::set<std::pair<std::string, std::string>>& seen);
    Json TakeMergedClaims(const std::string& key, const Json& merged);
    // Marks the file that holds `change` as behind memory.
    void MarkUnsaved(const Change& change);
    void Write();
    bool WriteOwners();
    bool WriteOthers();

    std::filesystem::path file_;
    std::filesystem::path othersFile_;
    std::string owner_;
    const std::string stream_;  // this run's, drawn at random
    std::int64_t nextPlace_ = 1;
    std::int64_t nextBatch_ = 1;
    std::vector<Change> changes_;
    Record record_;
    OrderedMap<std::string, Record> othersRecords_;  // account → its record writes
    FileState owners_;
    FileState others_;
    bool isHeld_ = false;
    std::set<std::string> givenUp_;
    // Whether the owner's file holds all of the owner's changes; until it does, the other file keeps them too.
    bool isOwnersOnDisk_ = true;
};

}  // namespace tarvexo
