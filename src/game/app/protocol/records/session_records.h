// What a running session tells the server: heartbeats, the player record and statistics.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/json.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

struct C2S_heartbeat_data {};
TARVEXO_RECORD(C2S_heartbeat_data, (), ())

struct S2C_heartbeat_data {
    int time = 0;  // Unix seconds
};
TARVEXO_RECORD(S2C_heartbeat_data, (), (time))

struct C2S_preferences_data {
    std::string key = "3";
};
TARVEXO_RECORD(C2S_preferences_data, (), (key))

// Record versions. Each key that the server holds has a version: the id of the write that stored it (a record batch's
// or a balance change's, see below), or "" for a key stored before versions were kept and for an absent key. A write of
// a key names the version that its value was based on, and the server stores it only over that version, so that no
// stale copy (an old or restored file, a batch sent again, a second device) can turn a key back. A write whose own id
// is the key's version has been stored already. A device sends no write of a key while an earlier one of that key is
// unanswered, so that its own writes of one key are stored in the order in which they were made.

// The bounds of what the server takes, which the game keeps within: one place for both ends.
struct RecordLimits {
    // The longest request, its envelope included.
    static constexpr std::size_t kRequestBytes = 256 << 10;
    // An account's record: its keys, and the bytes of its values as stored.
    static constexpr std::size_t kRecordKeys = 1024;
    static constexpr std::size_t kRecordBytes = 512 << 10;
    // The deepest nesting of a stored value.
    static constexpr int kDepth = 64;
    // The longest value of one key that a write may carry: with its key, its base and a batch's envelope it fits one
    // request. A longer value can never be stored.
    static constexpr std::size_t kValueBytes = kRequestBytes - (8 << 10);
};

// A key's write: its value and the version that it was based on. A write with `merge` holds a set of claims (an
// object of objects): where its base is not the key's version, the server stores the union of the two sets, each
// member of the stored value's that the write lacks added to it, one level down too, so that no device's claim is
// ever dropped by another's. Where the base is the key's version, the write replaces the value, as any other.
struct RecordWrite {
    Json value;
    std::string base;
    Omittable<bool> merge;

    // The union of two claim sets: `write` with each member of `held` that it lacks, one level down too. The write's
    // own members win, and a value that is no object is the write alone.
    static Json Merged(const Json& held, Json write) {
        if (!held.IsObject() || !write.IsObject()) return write;
        for (const auto& [name, member] : held.AsObject()) {
            const Json* own = write.Find(name);
            if (!own) {
                write[name] = member;
            } else if (own->IsObject() && member.IsObject()) {
                Json& inner = write[name];
                for (const auto& [innerName, innerMember] : member.AsObject()) {
                    if (!inner.Contains(innerName)) inner[innerName] = innerMember;
                }
            }
        }
        return write;
    }
};
TARVEXO_RECORD(RecordWrite, (), (value, base, merge))

// What the server holds of a key after a write: its version, and its value where that is not the write's own (which
// the game takes). `refused` names the reason where the key was refused for its own fault (nested too deeply, the
// record's bounds): the rest of its write was still taken. `withheld` says that the server holds a value other than
// the write's but that this answer does not carry it, since it would pass what the account or its address may read
// in a minute: the game logs in again for it.
struct RecordKeyState {
    std::string version;
    std::optional<Json> value;
    std::optional<std::string> refused;
    Omittable<bool> withheld;
};
TARVEXO_RECORD(RecordKeyState, (), (version, value, refused, withheld))

// A C2S_preferences batch is a map of record key to value; this member of it, which no record key can be, says what
// the batch is. A batch without it (of an earlier version) is stored over any version and answered by nothing.
struct RecordBatch {
    static constexpr const char* kMember = "$batch";
    // `<stream>-r<n>`: this run's stream, as its balance changes have it, and the batch's number in the run.
    std::string id;
    // Each key's base; a key without one is based on "".
    std::map<std::string, std::string> bases;
    // The keys whose writes merge, as a RecordWrite with `merge`.
    Omittable<std::vector<std::string>> merge;
};
TARVEXO_RECORD(RecordBatch, (), (id, bases, merge))

// The answer to a batch that names its id: every key of the batch, as the server holds it now.
struct S2C_preferences_data {
    std::string id;
    std::map<std::string, RecordKeyState> keys;
};
TARVEXO_RECORD(S2C_preferences_data, (), (id, keys))

struct C2S_get_preference_data {
    std::string uid;
};
TARVEXO_RECORD(C2S_get_preference_data, (), (uid))

struct S2C_get_preference_data {
    Json preferences;
};
TARVEXO_RECORD(S2C_get_preference_data, (), (preferences))

struct UserStatus {
    std::string name;
    std::string value;
};
TARVEXO_RECORD(UserStatus, (), (name, value))

struct C2S_user_status_data {
    std::vector<UserStatus> status;
};
TARVEXO_RECORD(C2S_user_status_data, (), (status))

struct UserEvent {
    std::string e;
    int times = 0;
};
TARVEXO_RECORD(UserEvent, (), (e, times))

struct C2S_user_event_data {
    int session_time = 0;
    std::vector<UserEvent> events;
};
TARVEXO_RECORD(C2S_user_event_data, (), (session_time, events))

}  // namespace tarvexo
