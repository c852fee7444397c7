// What the server has not yet taken from this device: the balance changes made, in order, each for the account that it
// was made for, and the player-record keys written since the last batch left. Both are kept in one file of the data
// folder, written whole and atomically before a change is reported as made, so that neither a lost link nor a killed
// game loses them.
//
//     Outbox outbox(folder / "Outbox.json");
//     const std::string id = outbox.Add("C2S_update_credit", data).id;  // on disk when this returns
//     ...
//     outbox.Remove(id);  // when the server has answered it; on disk by the next Flush
//
// A change leaves under an id `<stream>-<place>`: the stream is drawn at random for each run, never read from the file,
// and the places count 1, 2, 3, ... in the order in which the changes become due. So no earlier file, copy or restore
// of the data folder can hold an id that this run makes, and the server, which keeps each stream's highest place, takes
// a resent change once however long the backlog. Changes() is in the order of sending: within a stream, by place.
//
// A change may also be reserved: kept from the moment of a claim, but not sent until it is unreserved, when it takes
// its place after every change due before it. Until then it is known by a key of this run's making (or by the id that
// its caller gave it, which it keeps), and that key finds it afterwards too.
//
// A file that cannot be read whole is moved aside under a new name and logged, and the changes that can be read are
// kept. One that cannot be written is logged and tried again at every change and Flush; the changes still leave from
// memory meanwhile, and WriteFailed() says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo {

class Outbox {
public:
    struct Change {
        std::string id;    // the key: the id that it leaves with, or for a reserved change of this device's making
                           // one that the caller keeps until it is released
        std::string type;  // the request's name
        Json data;         // the request's data, which names the id that it leaves with once it is due
        int sends = 0;     // how many logins it has been sent after
        bool isReserved = false;  // kept, but not to be sent until unreserved
        std::string awaits;       // what decides whether a reserved change is due; empty when its claim is marked
        std::string owner;        // the account that it was made for; empty when made before any login

        // The id that it leaves with; empty while reserved without one.
        std::string SentId() const;
    };

    // Changes of accounts other than the owner are kept, for when the owner logs in again, up to this many; past it the
    // oldest are dropped with a warning. Of the record keys, those of this many accounts besides the owner.
    static constexpr std::size_t kOtherAccountsChangesKept = 1000;
    static constexpr std::size_t kOtherAccountsRecordsKept = 8;

    explicit Outbox(std::filesystem::path file);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // The account that new changes are made for, and whose record keys Record holds; empty before the first login.
    const std::string& Owner() const { return owner_; }
    // Another account's changes and record keys stay, and wait until it is the owner again. Changes made before any
    // login become the new owner's.
    void SetOwner(const std::string& uid);

    // Of every account, in the order of sending.
    const std::vector<Change>& Changes() const { return changes_; }
    bool IsOwners(const Change& change) const { return change.owner == owner_; }
    // By its key, the owner's first; null when none has it.
    const Change* FindChange(const std::string& id) const;
    // Gives `data` an "id" of the next place and keeps it after the others.
    const Change& Add(const std::string& type, Json data);
    // Finds a change by its key, or failing that by the id that it leaves with; false when none has it.
    bool Remove(const std::string& id);
    // As Add, but the change is not to leave until Unreserve. With an `id` that a change has already, that change.
    const Change& Reserve(const std::string& type, Json data, const std::string& id = {},
                          const std::string& awaits = {});
    // Lets a reserved change leave, after the others, with `data` in place of its own unless that is null. One reserved
    // with an id of its caller's keeps it; any other takes the next place. False when no reserved change of that type
    // has the key.
    bool Unreserve(const std::string& id, const std::string& type, Json data = {});
    // A reserved change that awaited something is now due whenever its reservation ends.
    void Settle(const std::string& id);
    void CountSend(const std::string& id);
    // The server holds another request under the id that the change `sentId` left with: it is to leave again, after
    // the others, under the next place. Its key stays. Nothing when no change left with that id.
    const Change* Renumber(const std::string& sentId);

    // The owner's queued keys of the player record with their values.
    const Json::Object& Record() const { return record_; }
    void SetRecord(Json::Object record);

    // Until Release, changes stay in memory; Release writes them all at once.
    void Hold() { isHeld_ = true; }
    void Release();
    // Writes what Remove and CountSend left in memory, and retries a write that failed.
    void Flush();
    // Whether the latest write failed, so that the file lacks what memory holds.
    bool WriteFailed() const { return writeFailed_; }

private:
    void Load();
    const Change& Append(const std::string& type, Json data, std::string id, bool isReserved,
                         const std::string& awaits);
    std::vector<Change>::iterator FindKey(const std::string& id);
    std::vector<Change>::iterator Find(const std::string& id);
    std::string NextId() { return stream_ + "-" + std::to_string(nextPlace_++); }
    void Bound();
    void SetAside();
    void Write();

    std::filesystem::path file_;
    std::string owner_;
    const std::string stream_;  // this run's, drawn at random
    std::int64_t nextPlace_ = 1;
    std::int64_t nextReservedKey_ = 1;
    std::vector<Change> changes_;
    Json::Object record_;
    Json::Object othersRecords_;  // account → its queued keys
    bool isHeld_ = false;
    bool isDirty_ = false;
    bool writeFailed_ = false;
};

}  // namespace tarvexo
