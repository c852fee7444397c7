// How the outbox is kept on disk, apart from what it means: each of its two files is one JSON object, with its changes
// and its record writes, written whole and atomically. A file that does not read whole is read as far as it goes,
// entry by entry, and can be set aside under a name of its own for a person to look at.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/app/prefs/outbox.h"
#include "runtime/io/json.h"

namespace tarvexo::OutboxFile {

// Other accounts' record writes, in either file.
inline constexpr const char* kAccountsMember = "accounts";

// What one of the two files holds, as far as it can be read.
struct Contents {
    std::string owner;
    std::vector<Json> changes;
    // With the version known of each key, as the file keeps it, in the place of `settled`.
    Outbox::Record record;
    OrderedMap<std::string, Outbox::Record> others;  // account → its record writes
    bool isDamaged = false;
};

// What `file` holds, as far as it can be read; `formerRecordsKey` names where an earlier version kept other accounts'
// records.
Contents Read(const std::filesystem::path& file, const char* formerRecordsKey);
// A stored change, or a JsonError when it cannot be sent as it stands. Without `fileOwner`, it must name its own.
Outbox::Change ReadChange(const Json& stored, const std::string* fileOwner);
// The id that a stored change would leave with, or empty when none reads.
std::string SentIdOf(const Json& stored);
Json::Object ChangeJson(const Outbox::Change& change);
// With the version known of each key.
Json RecordJson(const Outbox::Record& record, const std::map<std::string, std::string>& versions);
// False when it could not be written, which is logged once for each spell of failures (`failed`).
bool Write(const std::filesystem::path& file, const Json& text, bool& failed);
// Moves a damaged file aside, owner-only, under a name that no later damage takes.
void SetAside(const std::filesystem::path& file);

}  // namespace tarvexo::OutboxFile
