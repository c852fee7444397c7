// What the server has not yet taken from this device: the balance changes made, each for the account that it was made
// for, and the player-record keys written since the last batch left. They are kept in the data folder, written whole
// and atomically before a change is reported as made, so that neither a lost link nor a killed game loses them.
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
// A file that cannot be read whole, or holds an entry that is not a change request that can be sent, is moved aside
// under a new name and logged, and what can be used of it is kept. One that cannot be written is logged and tried
// again at every change and Flush; the changes still leave from memory meanwhile, and WriteFailed() says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

    // Changes of accounts other than the owner are kept, for when the owner logs in again, up to this many; past it the
    // oldest are dropped with a warning. Of the record keys, those of this many accounts besides the owner.
    static constexpr std::size_t kOtherAccountsChangesKept = 1000;
    static constexpr std::size_t kOtherAccountsRecordsKept = 8;

    // Whether `id` has the form of the ids that this version makes, `<stream>-<place>`, rather than one of a caller's
    // making or of an earlier version.
    static bool IsStreamId(std::string_view id);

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
    bool Remove(const std::string& id);

    // The owner's queued keys of the player record with their values.
    const Json::Object& Record() const { return record_; }
    void SetRecord(Json::Object record);

    // Until Release, changes stay in memory; Release writes them all at once.
    void Hold() { isHeld_ = true; }
    void Release();
    // Writes what Remove and CountSend left in memory, and retries a write that failed.
    void Flush();
    // Whether the latest write failed, so that the files lack what memory holds.
    bool WriteFailed() const { return ownersWriteFailed_ || othersWriteFailed_; }

private:
    void Load();
    const Change& Append(const std::string& type, Json data, std::string id, bool isReserved,
                         const std::string& awaits);
    std::vector<Change>::iterator Locate(const std::string& id);
    std::string NextId() { return stream_ + "-" + std::to_string(nextPlace_++); }
    void DropOtherAccountsPastBounds();
    // Marks the file that holds `change` as behind memory.
    void MarkUnsaved(const Change& change);
    // Writes the files that are behind memory, now unless held.
    void Save();
    void Write();
    bool WriteOwners();
    bool WriteOthers();

    std::filesystem::path file_;
    std::filesystem::path othersFile_;
    std::string owner_;
    const std::string stream_;  // this run's, drawn at random
    std::int64_t nextPlace_ = 1;
    std::vector<Change> changes_;
    Json::Object record_;
    Json::Object othersRecords_;  // account → its queued keys
    bool isHeld_ = false;
    bool isOwnersDirty_ = false;
    bool isOthersDirty_ = false;
    // Whether the owner's file holds all of the owner's changes; until it does, the other file keeps them too.
    bool isOwnersOnDisk_ = true;
    bool ownersWriteFailed_ = false;
    bool othersWriteFailed_ = false;
};

}  // namespace tarvexo
