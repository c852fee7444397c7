// What the server has not yet taken from this device: the balance changes made, in order, and the player-record keys
// written since the last batch left. Both are kept in one file of the data folder, written whole and atomically
// before a change is reported as made, so that neither a lost link nor a killed game loses them.
//
//     Outbox outbox(folder / "Outbox.json");
//     const std::string id = outbox.Add("C2S_update_credit", data).id;  // on disk when this returns
//     ...
//     outbox.Remove(id);  // when the server has answered it
//
// A change may also be reserved: kept from the moment of a claim, but not sent until it is unreserved.
//
// A file that cannot be read counts as empty; one that cannot be written is logged, and the changes still leave from
// memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo {

class Outbox {
public:
    struct Change {
        std::string id;           // made on this device, unique across its runs
        std::string type;         // the request's name
        Json data;                // the request's data, which names `id`
        int sends = 0;            // how many logins it has been sent after
        bool isReserved = false;  // kept, but not to be sent until unreserved
        std::string awaits;       // what decides whether a reserved change is due; empty when its claim is marked
    };

    explicit Outbox(std::filesystem::path file);

    // The account that the contents belong to; empty before the first login. Taking another account drops all.
    const std::string& Owner() const { return owner_; }
    void SetOwner(const std::string& uid);

    const std::vector<Change>& Changes() const { return changes_; }
    // Gives `data` an "id" and keeps it after the others.
    const Change& Add(const std::string& type, Json data);
    // False when no change has that id.
    bool Remove(const std::string& id);
    // As Add, but the change is not to leave until Unreserve. With an `id` that a change has already, that change.
    const Change& Reserve(const std::string& type, Json data, const std::string& id = {},
                          const std::string& awaits = {});
    // Lets a reserved change leave, with `data` in place of its own unless that is null; the id stays. False when no
    // reserved change of that type has the id.
    bool Unreserve(const std::string& id, const std::string& type, Json data = {});
    // A reserved change that awaited something is now due whenever its reservation ends.
    void Settle(const std::string& id);
    void CountSend(const std::string& id);

    // The queued keys of the player record with their values.
    const Json::Object& Record() const { return record_; }
    void SetRecord(Json::Object record);

    // Until Release, changes stay in memory; Release writes them all at once.
    void Hold() { isHeld_ = true; }
    void Release();

private:
    const Change& Append(const std::string& type, Json data, std::string id, bool isReserved,
                         const std::string& awaits);
    void Write();

    std::filesystem::path file_;
    std::string owner_;
    std::string device_;  // the first part of every id, drawn when the file is made
    std::int64_t next_ = 1;
    std::vector<Change> changes_;
    Json::Object record_;
    bool isHeld_ = false;
    bool isDirty_ = false;
};

}  // namespace tarvexo
