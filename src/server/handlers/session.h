// The upkeep of a session: heartbeats, the player record, counters, reminders and reports.
#pragma once

#include <map>
#include <string>

#include "game/app/protocol/records/session_records.h"
#include "server/service/request.h"

namespace tarvexo::server {

// How deeply a record value may nest: the login reply holds it a few levels down, and the client reads no deeper than
// 128.
inline constexpr int kMaxRecordDepth = RecordLimits::kDepth;

// Writes record keys, each by the version rule (see RecordWrite), as the write `id`: a record batch's or a balance
// change's. A key refused for its own fault (nested too deeply, a name too long or beginning with "$", past the
// record's bounds) is left as it was, and its state says why; the other keys are written all the same.
class RecordWriter {
public:
    RecordWriter(Request& request, std::string id);

    // True when the key is stored now; false for a repeat, a stale base or a refusal. A write that `merge`s holds a
    // claim set: on a stale base it stores the union with the stored set (RecordWrite::merge), and its state carries
    // the value stored, which is not the write's own.
    bool Write(const std::string& key, const Json& value, const std::string& base, bool merge = false);
    // Each key written, as the server holds it now.
    const std::map<std::string, RecordKeyState>& States() const { return states_; }

private:
    std::optional<std::string> FaultOf(const std::string& key, const Json& value);
    std::optional<std::string> BoundOf(const Store::RecordKey& stored, std::size_t bytes);

    Request& request_;
    std::string id_;
    std::map<std::string, RecordKeyState> states_;
    // The record's keys and bytes, once read.
    std::optional<std::pair<std::size_t, std::size_t>> size_;
};

// Whether the player may read `bytes` of the record now, within what a minute allows the account and its address for
// logins and answers together (ServerLimits::loginRecordBytesPerMinute); true counts them.
bool MayReadRecord(Request& request, std::size_t bytes);

// A stored value as its stored text, never parsed and written again, or null for one that is not JSON (the server
// writes none), which is logged.
Json StoredValue(Request& request, const Store::RecordKey& stored);

// A key as its state answers a write `id`: its version, and its value where that is not the write's own. Past what the
// player may read now (MayReadRecord), the value is withheld, and the game logs in again for it.
RecordKeyState RecordStateOf(Request& request, const Store::RecordKey& stored, const std::string& id);

// Records where the player came from, if the connection has said so and has logged in. It may say so first.
void RecordReferrer(Request& request);

}  // namespace tarvexo::server
