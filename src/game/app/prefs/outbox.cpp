#include "game/app/prefs/outbox.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "game/app/prefs/preferences.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/protocol/records/ws_net_msg.h"
#include "runtime/io/files.h"
#include "runtime/io/json_record.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr int kStreamWords = 4;  // of 32 bits: 128 in all
constexpr size_t kStreamDigits = 8 * kStreamWords;
constexpr size_t kMaxPlaceDigits = 18;
constexpr const char* kOthersExtension = ".others.json";
constexpr const char* kAsideMark = ".damaged-";
constexpr const char* kOwnerStart = R"({"owner":")";
constexpr const char* kMarksMember = "marks";
// Other accounts' record writes, in either file.
constexpr const char* kAccountsMember = "accounts";

// Not the game's Random, which replays from its seed: two runs, or two installations, that share a seed must not share
// a stream.
std::string DrawStream() {
    std::random_device source;
    std::string stream;
    for (int word = 0; word < kStreamWords; ++word) {
        char text[9];
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(source()));
        stream += text;
    }
    return stream;
}

// Throws JsonError unless `data` is what a request of that type can be sent with, so that no claim meets it later.
void RequireRequest(const std::string& type, const Json& data) {
    if (type == WSNetMsg::C2S_update_credit) {
        FromJson<C2S_update_credit_data>(data);
    } else if (type == WSNetMsg::C2S_update_spec_coin) {
        FromJson<C2S_update_spec_coin_data>(data);
    } else {
        throw JsonError("not a change request: " + type);
    }
}

// A stored change, or a JsonError when it cannot be sent as it stands. Without `fileOwner`, it must name its own.
Outbox::Change ReadChange(const Json& stored, const std::string* fileOwner) {
    if (!fileOwner && !stored["owner"].IsString()) throw JsonError("a change of no account");
    Outbox::Change change{.id = stored["id"].AsString(),
                          .type = stored["type"].AsString(),
                          .data = stored["data"],
                          .sends = stored["sends"].IsNull() ? 0 : stored["sends"].AsInt(),
                          .isReserved = !stored["reserved"].IsNull() && stored["reserved"].AsBool(),
                          .awaits = stored["awaits"].IsNull() ? "" : stored["awaits"].AsString(),
                          // Files of earlier versions name one owner for all.
                          .owner = stored["owner"].IsNull() ? *fileOwner : stored["owner"].AsString()};
    if (change.id.empty() || change.type.empty() || !change.data.IsObject()) throw JsonError("not a change");
    const Json& sentId = change.data["id"];
    if (!sentId.IsNull() && !sentId.IsString()) throw JsonError("not a change's id");
    RequireRequest(change.type, change.data);
    // Earlier versions named the id once, or left a renumbered change under its first key.
    if (sentId.IsString()) {
        change.id = sentId.AsString();
    } else if (!change.isReserved) {
        change.data["id"] = change.id;
    }
    return change;
}

// The id that a stored change would leave with, or empty when none reads.
std::string SentIdOf(const Json& stored) {
    if (!stored.IsObject()) return {};
    if (stored["data"].IsObject() && stored["data"]["id"].IsString()) return stored["data"]["id"].AsString();
    return stored["id"].IsString() ? stored["id"].AsString() : "";
}

void MakeClosing(Outbox::Change& change) {
    change.type = WSNetMsg::C2S_update_credit;
    change.data = Json::Object{{"change", 0}, {"from", ClosedPlace::kFrom}, {"conf_pos", nullptr}, {"id", change.id}};
    change.sends = 0;
    change.isReserved = false;
    change.awaits.clear();
}

// The members of the array that opens at `at`, each as its text, as far as they are whole: what a file cut short
// still holds.
std::vector<std::string_view> WholeMembers(std::string_view text, size_t at) {
    std::vector<std::string_view> members;
    int depth = 0;
    bool inText = false;
    size_t start = 0;
    for (size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            if (depth++ == 0) start = i;
        } else if (c == '}' || c == ']') {
            if (depth == 0) break;  // the array's own end
            if (--depth == 0) members.push_back(text.substr(start, i + 1 - start));
        }
    }
    return members;
}

Json WritesJson(const Outbox::KeyWrites& writes) {
    Json::Array kept;
    for (const auto& [key, write] : writes) {
        kept.push_back(Json::Object{{"key", key}, {"value", write.value}, {"base", write.base}});
    }
    return kept;
}

// Throws JsonError for a write of no key, or whose base is no text.
std::pair<std::string, Outbox::KeyWrite> ReadWrite(const Json& stored) {
    const Json& base = stored["base"];
    if (!base.IsNull() && !base.IsString()) throw JsonError("a write's base is no text");
    return {stored["key"].AsString(), {stored["value"], base.IsNull() ? "" : base.AsString()}};
}

Json BatchJson(const Outbox::Batch& batch) {
    Json kept = Json::Object{{"id", batch.id}, {"writes", WritesJson(batch.writes)}};
    if (batch.isReserved) kept["reserved"] = true;
    return kept;
}

Outbox::Batch ReadBatch(const Json& stored) {
    Outbox::Batch batch{.id = stored["id"].AsString(), .writes = {}};
    if (batch.id.empty()) throw JsonError("a batch of no id");
    for (const Json& write : stored["writes"].AsArray()) batch.writes.insert(ReadWrite(write));
    batch.isReserved = !stored["reserved"].IsNull() && stored["reserved"].AsBool();
    return batch;
}

Json RecordJson(const Outbox::Record& record) {
    Json::Array batches;
    for (const Outbox::Batch& batch : record.batches) batches.push_back(BatchJson(batch));
    Json::Object known;
    for (const auto& [key, version] : record.known) known[key] = version;
    return Json::Object{{"batches", std::move(batches)}, {"queued", WritesJson(record.queued)}, {"versions", known}};
}

Outbox::Record ReadRecord(const Json& stored) {
    Outbox::Record record;
    if (!stored["batches"].IsNull()) {
        for (const Json& batch : stored["batches"].AsArray()) record.batches.push_back(ReadBatch(batch));
    }
    if (!stored["queued"].IsNull()) {
        for (const Json& write : stored["queued"].AsArray()) record.queued.insert(ReadWrite(write));
    }
    if (!stored["versions"].IsNull()) {
        for (const auto& [key, version] : stored["versions"].AsObject()) record.known[key] = version.AsString();
    }
    return record;
}

// Earlier versions kept the queued keys with their values alone: they are based on no version.
Outbox::Record ReadFormerRecord(const Json& stored) {
    Outbox::Record record;
    for (const auto& [key, value] : stored.AsObject()) record.queued[key] = {value, ""};
    return record;
}

bool IsEmpty(const Outbox::Record& record) {
    return record.queued.empty() && record.batches.empty() && record.known.empty();
}

// What one of the two files holds, as far as it can be read.
struct StoredFile {
    std::string owner;
    std::vector<Json> changes;
    Outbox::Record record;
    OrderedMap<std::string, Outbox::Record> others;  // account → its record writes
    bool isDamaged = false;
};

// Where the value of the member `key` of the outermost object begins, as far as the text is whole.
std::optional<size_t> MemberAt(std::string_view text, std::string_view key) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
            if (depth != 1 || text.substr(start + 1, i - start - 1) != key) continue;
            size_t colon = i + 1;
            while (colon < text.size() && text[colon] == ' ') ++colon;
            if (colon < text.size() && text[colon] == ':') return colon + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::nullopt;
}

// Each whole member of the array `key` of what is left of a damaged file, read by `read`; those that cannot be read
// are logged.
template <class Read>
void Salvage(std::string_view text, std::string_view key, const fs::path& file, Read read) {
    const std::optional<size_t> at = MemberAt(text, key);
    if (!at || *at >= text.size() || text[*at] != '[') return;
    for (const std::string_view member : WholeMembers(text, *at)) {
        try {
            const std::optional<Json> parsed = Json::TryParse(member);
            if (!parsed) throw JsonError("not JSON");
            read(*parsed);
        } catch (const JsonError& error) {
            LogUtil::LogWarningFormat("[Outbox]Unreadable entry of {0} in {1}: {2}", key, file.string(), error.what());
        }
    }
}

StoredFile ReadStored(const fs::path& file, const char* formerRecordsKey) {
    StoredFile stored;
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) {
        std::error_code error;
        if (fs::exists(file, error)) {
            LogUtil::LogWarningFormat("[Outbox]Cannot read {0}", file.string());
            stored.isDamaged = true;
        }
        return stored;
    }
    const std::optional<Json> text = Json::TryParse(*bytes);
    if (text && text->IsObject()) {
        const Json& whole = *text;
        stored.owner = whole["owner"].IsString() ? whole["owner"].AsString() : "";
        if (whole["changes"].IsArray()) {
            stored.changes = whole["changes"].AsArray();
        } else {
            stored.isDamaged = !whole["changes"].IsNull();
        }
        // Each part of the record on its own, so that a damaged one costs only itself.
        const auto read = [&](const char* what, const std::function<void()>& take) {
            try {
                take();
            } catch (const JsonError& error) {
                stored.isDamaged = true;
                LogUtil::LogWarningFormat("[Outbox]Unreadable {0} in {1}: {2}", what, file.string(), error.what());
            }
        };
        for (const Json& batch : whole["batches"].IsArray() ? whole["batches"].AsArray() : Json::Array{}) {
            read("batch", [&] { stored.record.batches.push_back(ReadBatch(batch)); });
        }
        for (const Json& write : whole["queued"].IsArray() ? whole["queued"].AsArray() : Json::Array{}) {
            read("queued key", [&] { stored.record.queued.insert(ReadWrite(write)); });
        }
        if (!whole["versions"].IsNull()) {
            read("versions", [&] {
                for (const auto& [key, version] : whole["versions"].AsObject()) {
                    stored.record.known[key] = version.AsString();
                }
            });
        }
        if (whole["record"].IsObject()) {
            for (auto& [key, write] : ReadFormerRecord(whole["record"]).queued) {
                stored.record.queued.try_emplace(key, std::move(write));
            }
        } else {
            stored.isDamaged = stored.isDamaged || !whole["record"].IsNull();
        }
        for (const char* key : {kAccountsMember, formerRecordsKey}) {
            if (!whole[key].IsObject()) continue;
            for (const auto& [account, record] : whole[key].AsObject()) {
                if (stored.others.contains(account)) continue;
                read("account's record", [&] {
                    stored.others[account] = key == formerRecordsKey ? ReadFormerRecord(record) : ReadRecord(record);
                });
            }
        }
        return stored;
    }
    // Cut short or garbled: what is whole in it still counts.
    stored.isDamaged = true;
    const std::string_view rest(*bytes);
    if (rest.starts_with(kOwnerStart)) {
        const size_t from = std::string_view(kOwnerStart).size();
        const size_t end = rest.find('"', from);
        if (end != std::string_view::npos) stored.owner = std::string(rest.substr(from, end - from));
    }
    Salvage(rest, "changes", file, [&](const Json& change) { stored.changes.push_back(change); });
    Salvage(rest, "batches", file, [&](const Json& batch) { stored.record.batches.push_back(ReadBatch(batch)); });
    Salvage(rest, "queued", file, [&](const Json& write) { stored.record.queued.insert(ReadWrite(write)); });
    return stored;
}

// The damaged file stays for a person to look at, under a name that no later damage takes.
void SetAside(const fs::path& file) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = fs::path(file).concat(kAsideMark + std::to_string(seconds));
    std::error_code error;
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fs::path(file).concat(Format("{0}{1}-{2}", kAsideMark, seconds, copy));
    }
    fs::rename(file, aside, error);
    if (error) {
        LogUtil::LogErrorFormat("[Outbox]Cannot move {0} aside: {1}", file.string(), error.message());
        return;
    }
    // It may name the account, whose id is its only credential.
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, error);
    LogUtil::LogWarningFormat("[Outbox]Moved the damaged {0} to {1}", file.string(), aside.string());
}

// By its id, the owner's first.
template <class Changes>
auto FindIn(Changes& changes, const std::string& id, const std::string& owner) {
    const auto owners = std::ranges::find_if(
        changes, [&](const Outbox::Change& change) { return change.id == id && change.owner == owner; });
    return owners != changes.end() ? owners : std::ranges::find(changes, id, &Outbox::Change::id);
}

Json::Object Stored(const Outbox::Change& change) {
    Json::Object kept{{"id", change.id},
                      {"type", change.type},
                      {"data", change.data},
                      {"sends", change.sends},
                      {"owner", change.owner}};
    if (change.isReserved) kept["reserved"] = true;
    if (!change.awaits.empty()) kept["awaits"] = change.awaits;
    return kept;
}

// False when it could not be written, which is logged once for each spell of failures.
bool WriteStored(const fs::path& file, const Json& text, bool& failed) {
    try {
        // It names the account, whose id is its only credential.
        WriteFileAtomic(file, text.Dump(), FileAccess::OwnerOnly);
        if (std::exchange(failed, false)) LogUtil::LogFormat("[Outbox]Saved {0} again", file.string());
        return true;
    } catch (const FileError& error) {
        if (!std::exchange(failed, true)) LogUtil::LogErrorFormat("[Outbox]{0}", error.what());
        return false;
    }
}

}  // namespace

bool Outbox::IsStreamId(std::string_view id) {
    const size_t dash = id.find('-');
    if (dash != kStreamDigits) return false;
    const std::string_view stream = id.substr(0, dash);
    const std::string_view place = id.substr(dash + 1);
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return std::ranges::all_of(stream, isHex) && !place.empty() && place.size() <= kMaxPlaceDigits && place[0] != '0' &&
           std::ranges::all_of(place, isDigit);
}

namespace {

// `own` with each member of `other` that it lacks, one level down too: claims are only ever added.
Json WithClaimsOf(const Json& other, Json own) {
    if (!other.IsObject() || !own.IsObject()) return own;
    for (const auto& [name, member] : other.AsObject()) {
        const Json* found = own.Find(name);
        if (!found) {
            own[name] = member;
        } else if (found->IsObject() && member.IsObject()) {
            Json& inner = own[name];
            for (const auto& [innerName, innerMember] : member.AsObject()) {
                if (!inner.Contains(innerName)) inner[innerName] = innerMember;
            }
        }
    }
    return own;
}

}  // namespace

bool Outbox::MergesWrites(std::string_view key) {
    return key == PreferencesMsg::claim_dailytasks || key == PreferencesMsg::claim_achievements;
}

Outbox::Outbox(fs::path file)
    : file_(std::move(file)), othersFile_(fs::path(file_).replace_extension(kOthersExtension)), stream_(DrawStream()) {
    Load();
}

Outbox::~Outbox() {
    Flush();
}

void Outbox::Load() {
    StoredFile owners = ReadStored(file_, "others");
    StoredFile others = ReadStored(othersFile_, "records");
    owner_ = owners.owner;
    TakeRecords(std::move(owners.record), std::move(owners.others), std::move(others.others));
    // The owner's file first, as it has the latest of a change that is in both. The other accounts' changes waited
    // before the owner's, and so go first of the oldest.
    Loading loading;
    changes_ = TakeChanges(owners.changes, &owners.owner, file_, owners.isDamaged, loading);
    const size_t ownersKept = changes_.size();
    std::vector<Change> waiting = TakeChanges(others.changes, nullptr, othersFile_, others.isDamaged, loading);
    changes_.insert(changes_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    CloseSetAside(loading.setAside, loading.seen);
    SetAsideIfDamaged(owners.isDamaged, file_, ownersKept, owners_);
    SetAsideIfDamaged(others.isDamaged, othersFile_, waiting.size(), others_);
    // Before anything is sent, so that what leaves under a new id is on the disk with it.
    Write();
}

void Outbox::TakeRecords(Record owners, OrderedMap<std::string, Record> othersInOwnersFile,
                         OrderedMap<std::string, Record> others) {
    record_ = std::move(owners);
    // A kill between the writes of a switch of owner leaves a record in both files: the owner's file has the latest.
    othersRecords_ = std::move(others);
    others_.isBehind = !othersInOwnersFile.empty();
    for (auto& [account, record] : othersInOwnersFile) {
        if (!othersRecords_.contains(account)) othersRecords_[account] = std::move(record);
    }
    if (othersRecords_.contains(owner_)) {
        othersRecords_.erase(owner_);
        others_.isBehind = true;
    }
}

std::vector<Outbox::Change> Outbox::TakeChanges(const std::vector<Json>& entries, const std::string* fileOwner,
                                                const fs::path& file, bool& isDamaged, Loading& loading) {
    const bool isOwnersFile = fileOwner != nullptr;
    bool& dirty = isOwnersFile ? owners_.isBehind : others_.isBehind;
    std::vector<Change> taken;
    for (const Json& entry : entries) {
        try {
            Change change = ReadChange(entry, fileOwner);
            // A kill between the writes of a switch of owner leaves a change in both files, the latest read first.
            if (!loading.seen.emplace(change.owner, change.id).second) {
                dirty = true;
                continue;
            }
            taken.push_back(std::move(change));
        } catch (const JsonError& error) {
            isDamaged = true;
            LogUtil::LogWarningFormat("[Outbox]Set aside a change of {0}: {1}", file.string(), error.what());
            const Json& owner = entry.IsObject() ? entry["owner"] : Json();
            if (owner.IsString() || fileOwner) {
                loading.setAside.emplace_back(owner.IsString() ? owner.AsString() : *fileOwner, SentIdOf(entry));
            }
        }
    }
    for (Change& change : taken) {
        // The previous version gave a reserved change its id only when it was released.
        if (change.isReserved && change.data["id"].IsNull()) {
            change.id = NextId();
            change.data["id"] = change.id;
            LogUtil::LogFormat("[Outbox]Gave the reserved {0} that an earlier version kept the id {1}", change.type,
                               change.id);
            dirty = true;
        }
        // Earlier versions kept every account's changes in one file; a kill during a switch of owner may have left the
        // owner's in the other.
        if (isOwnersFile != IsOwners(change)) others_.isBehind = owners_.isBehind = true;
        if (!isOwnersFile && IsOwners(change)) isOwnersOnDisk_ = false;
    }
    return taken;
}

void Outbox::SetAsideIfDamaged(bool isDamaged, const fs::path& file, size_t kept, FileState& state) {
    if (!isDamaged) return;
    LogUtil::LogWarningFormat("[Outbox]{0} is damaged; kept {1} changes that could be used", file.string(), kept);
    SetAside(file);
    state.isBehind = true;
}

// A copy that reads whole, in the other file, is kept instead.
void Outbox::CloseSetAside(const std::vector<std::pair<std::string, std::string>>& setAside,
                           std::set<std::pair<std::string, std::string>>& seen) {
    for (const auto& [account, id] : setAside) {
        if (!IsStreamId(id) || !seen.emplace(account, id).second) continue;
        Change closing{.id = id, .owner = account};
        MakeClosing(closing);
        changes_.push_back(std::move(closing));
        MarkUnsaved(changes_.back());
        LogUtil::LogWarningFormat("[Outbox]The place of {0}, set aside, is closed", id);
    }
}

void Outbox::SetOwner(const std::string& uid) {
    if (uid == owner_) return;
    if (!owner_.empty()) {
        if (!IsEmpty(record_)) othersRecords_[owner_] = std::move(record_);
        const size_t kept = std::ranges::count(changes_, owner_, &Change::owner);
        if (kept > 0) LogUtil::LogFormat("[Outbox]{0} changes wait for their account's next login", kept);
    }
    // What was written before any login becomes the new owner's, as its changes do.
    if (!owner_.empty()) record_ = {};
    // What waited in the other file stays there too until the owner's file has it.
    isOwnersOnDisk_ = std::ranges::find(changes_, uid, &Change::owner) == changes_.end();
    if (const auto found = othersRecords_.find(uid); found != othersRecords_.end()) {
        record_ = std::move(found->second);
        othersRecords_.erase(uid);
        isOwnersOnDisk_ = false;
    }
    for (Change& change : changes_) {
        if (change.owner.empty()) change.owner = uid;
    }
    owner_ = uid;
    DropOtherAccountsPastBounds();
    owners_.isBehind = others_.isBehind = true;
    Flush();
}

// A change past the bound is given up: closed when it has a place, so that its account's server closes that place at
// its next login, since a place is the account's own. The closings are bounded apart; past that, the oldest go, and
// their places stay open.
void Outbox::DropOtherAccountsPastBounds() {
    const auto isOthers = [this](const Change& change) { return !IsOwners(change) && !IsClosing(change); };
    size_t others = std::ranges::count_if(changes_, isOthers);
    if (others > kOtherAccountsChangesKept) {
        LogUtil::LogWarningFormat("[Outbox]Gave up the {0} oldest changes of other accounts, past {1}",
                                  others - kOtherAccountsChangesKept, kOtherAccountsChangesKept);
        std::vector<Change> kept;
        for (Change& change : changes_) {
            if (isOthers(change) && others > kOtherAccountsChangesKept) {
                --others;
                if (!IsStreamId(change.id)) continue;
                MakeClosing(change);
            }
            kept.push_back(std::move(change));
        }
        changes_ = std::move(kept);
    }
    const auto isOthersClosing = [this](const Change& change) { return !IsOwners(change) && IsClosing(change); };
    size_t closings = std::ranges::count_if(changes_, isOthersClosing);
    if (closings > kOtherAccountsClosingsKept) {
        LogUtil::LogWarningFormat("[Outbox]Dropped the {0} oldest closings of other accounts, past {1}",
                                  closings - kOtherAccountsClosingsKept, kOtherAccountsClosingsKept);
        std::erase_if(changes_, [&](const Change& change) {
            return isOthersClosing(change) && closings-- > kOtherAccountsClosingsKept;
        });
    }
    while (othersRecords_.size() > kOtherAccountsRecordsKept) {
        LogUtil::LogWarningFormat("[Outbox]Dropped the record keys of an account, past {0}", kOtherAccountsRecordsKept);
        othersRecords_.erase(std::string(othersRecords_.begin()->first));
    }
}

const Outbox::Change& Outbox::Add(const std::string& type, Json data) {
    return Append(type, std::move(data), {}, false, {});
}

const Outbox::Change& Outbox::Reserve(const std::string& type, Json data, const std::string& id,
                                      const std::string& awaits) {
    if (!id.empty()) {
        if (const auto found = Locate(id); found != changes_.end() && IsOwners(*found)) return *found;
    }
    return Append(type, std::move(data), id, true, awaits);
}

const Outbox::Change& Outbox::Append(const std::string& type, Json data, std::string id, bool isReserved,
                                     const std::string& awaits) {
    if (id.empty()) id = NextId();
    data["id"] = id;
    changes_.push_back({std::move(id), type, std::move(data), 0, isReserved, awaits, owner_});
    MarkUnsaved(changes_.back());
    Flush();
    return changes_.back();
}

std::vector<Outbox::Change>::iterator Outbox::Locate(const std::string& id) {
    return FindIn(changes_, id, owner_);
}

const Outbox::Change* Outbox::Find(const std::string& id) const {
    const auto found = FindIn(changes_, id, owner_);
    return found == changes_.end() ? nullptr : &*found;
}

int Outbox::PendingCreditSpends() const {
    int spends = 0;
    for (const Change& change : changes_) {
        if (!IsOwners(change) || change.type != WSNetMsg::C2S_update_credit) continue;
        const int amount = FromJson<C2S_update_credit_data>(change.data).change;
        if (amount < 0) spends -= amount;
    }
    return spends;
}

bool Outbox::Unreserve(const std::string& id, const std::string& type, Json data) {
    const auto found = Locate(id);
    if (found == changes_.end() || !found->isReserved || found->type != type) return false;
    found->isReserved = false;
    found->awaits.clear();
    if (!data.IsNull()) {
        // The claim's marks go with whatever pays it.
        Json marks = MarksOf(*found);
        found->data = std::move(data);
        if (marks.Size() > 0) found->data[kMarksMember] = std::move(marks);
    }
    found->data["id"] = found->id;
    MarkUnsaved(*found);
    Flush();
    return true;
}

void Outbox::Settle(const std::string& id) {
    const auto found = Locate(id);
    if (found == changes_.end() || found->awaits.empty()) return;
    found->awaits.clear();
    MarkUnsaved(*found);
    Flush();
}

bool Outbox::Remove(const std::string& id) {
    const auto found = Locate(id);
    if (found == changes_.end()) return false;
    // A removal that a kill loses only sends the change again, which the server takes as a repeat: it waits for the
    // next write.
    MarkUnsaved(*found);
    changes_.erase(found);
    return true;
}

bool Outbox::IsClosing(const Change& change) {
    return change.type == WSNetMsg::C2S_update_credit && change.data["from"] == ClosedPlace::kFrom &&
           change.data["change"] == 0;
}

bool Outbox::Close(const std::string& id) {
    const auto found = Locate(id);
    if (found == changes_.end()) return false;
    // Its marks are given up with it: the next write of their keys is based on what they were based on.
    for (const auto& [key, mark] : MarksOf(*found).AsObject()) {
        const auto known = record_.known.find(key);
        if (known != record_.known.end() && known->second == found->id) {
            known->second = mark["base"].IsString() ? mark["base"].AsString() : "";
        }
    }
    if (!IsStreamId(found->id) || IsClosing(*found)) {
        Remove(id);
        return false;
    }
    MakeClosing(*found);
    MarkUnsaved(*found);
    Flush();
    return true;
}

void Outbox::CountSend(const std::string& id) {
    const auto found = Locate(id);
    if (found == changes_.end()) return;
    ++found->sends;
    MarkUnsaved(*found);
}

const Json& Outbox::MarksOf(const Change& change) {
    const Json& marks = change.data[kMarksMember];
    static const Json none = Json::Object{};
    return marks.IsObject() ? marks : none;
}

std::string Outbox::KnownVersion(const std::string& key) const {
    const auto found = record_.known.find(key);
    return found == record_.known.end() ? "" : found->second;
}

void Outbox::Queue(const std::string& key, Json value) {
    const auto [queued, isNew] = record_.queued.try_emplace(key, KeyWrite{value, ""});
    if (isNew) {
        queued->second.base = KnownVersion(key);
    } else if (queued->second.value == value) {
        return;
    } else {
        queued->second.value = std::move(value);
    }
    owners_.isBehind = true;
    Flush();
}

Outbox::WriteIds Outbox::PendingWrites() const {
    WriteIds pending;
    for (const Batch& batch : record_.batches) {
        for (const auto& [key, write] : batch.writes) pending.emplace(key, batch.id);
    }
    for (const Change& change : changes_) {
        if (!IsOwners(change)) continue;
        for (const auto& [key, mark] : MarksOf(change).AsObject()) pending.emplace(key, change.id);
    }
    return pending;
}

bool Outbox::IsBlocked(const Change& change, const WriteIds& pending) const {
    for (const auto& [key, mark] : MarksOf(change).AsObject()) {
        const std::string& base = mark["base"].IsString() ? mark["base"].AsString() : "";
        if (base != change.id && pending.contains({key, base})) return true;
    }
    return false;
}

bool Outbox::IsBlocked(const Batch& batch, const WriteIds& pending) const {
    return std::ranges::any_of(batch.writes, [&](const auto& write) {
        return write.second.base != batch.id && pending.contains({write.first, write.second.base});
    });
}

const Outbox::Batch* Outbox::MakeBatch() {
    Batch batch{.id = Format("{0}-r{1}", stream_, nextBatch_), .writes = {}};
    const WriteIds pending = PendingWrites();
    for (auto queued = record_.queued.begin(); queued != record_.queued.end();) {
        if (pending.contains({queued->first, queued->second.base})) {
            ++queued;
            continue;
        }
        record_.known[queued->first] = batch.id;
        batch.writes.insert(record_.queued.extract(queued++));
    }
    if (batch.writes.empty()) return nullptr;
    ++nextBatch_;
    record_.batches.push_back(std::move(batch));
    owners_.isBehind = true;
    Flush();
    return &record_.batches.back();
}

// Unlike MakeBatch, it takes a write that an unanswered one holds back too: a batch waits for those when it is sent.
const Outbox::Batch* Outbox::ReserveBatch(const std::vector<std::string>& keys) {
    Batch batch{.id = Format("{0}-r{1}", stream_, nextBatch_), .writes = {}, .isReserved = true};
    for (const std::string& key : keys) {
        const auto queued = record_.queued.find(key);
        if (queued == record_.queued.end()) continue;
        record_.known[key] = batch.id;
        batch.writes.insert(record_.queued.extract(queued));
    }
    if (batch.writes.empty()) return nullptr;
    ++nextBatch_;
    record_.batches.push_back(std::move(batch));
    owners_.isBehind = true;
    Flush();
    return &record_.batches.back();
}

bool Outbox::UnreserveBatch(const std::string& id) {
    const auto found = std::ranges::find(record_.batches, id, &Batch::id);
    if (found == record_.batches.end() || !found->isReserved) return false;
    found->isReserved = false;
    owners_.isBehind = true;
    Flush();
    return true;
}

void Outbox::Mark(const std::string& id, const std::vector<std::string>& keys) {
    const auto found = Locate(id);
    if (found == changes_.end() || !IsOwners(*found)) return;
    Json& marks = found->data[kMarksMember];
    if (!marks.IsObject()) marks = Json::Object{};
    for (const std::string& key : keys) {
        const auto queued = record_.queued.find(key);
        if (queued == record_.queued.end()) continue;
        Json& mark = marks[key];
        // A reserved change marked again at its release keeps the base of its first mark.
        const std::string base = mark["base"].IsString() ? mark["base"].AsString() : queued->second.base;
        mark = Json::Object{{"value", std::move(queued->second.value)}, {"base", base}};
        if (MergesWrites(key)) mark["merge"] = true;
        record_.queued.erase(queued);
        record_.known[key] = id;
    }
    if (marks.Size() == 0) found->data.AsObject().erase(kMarksMember);
    MarkUnsaved(*found);
    Flush();
}

const Outbox::Batch* Outbox::FindBatch(const std::string& id) const {
    const auto found = std::ranges::find(record_.batches, id, &Batch::id);
    return found == record_.batches.end() ? nullptr : &*found;
}

bool Outbox::RemoveBatch(const std::string& id) {
    const auto found = std::ranges::find(record_.batches, id, &Batch::id);
    if (found == record_.batches.end()) return false;
    record_.batches.erase(found);
    owners_.isBehind = true;
    return true;
}

void Outbox::DropWrites(const std::string& key, const std::set<std::string>& keptIds, bool keepsQueued) {
    for (Batch& batch : record_.batches) {
        if (!keptIds.contains(batch.id)) batch.writes.erase(key);
    }
    std::erase_if(record_.batches, [](const Batch& batch) { return batch.writes.empty(); });
    if (!keepsQueued) record_.queued.erase(key);
    owners_.isBehind = true;
}

std::optional<Json> Outbox::TakeKeyState(const std::string& key, const std::string& id, const std::string& version,
                                         const Json* value) {
    // Like an answer's removal, what this changes reaches the disk with the next write: a kill that loses it only
    // sends writes again that the server has stored, or refuses.
    // An answer gives a value of null where it gives none.
    if (version == id) {
        const bool isMerged = value && !value->IsNull() && MergesWrites(key);
        return isMerged ? std::optional(TakeMergedClaims(key, *value)) : std::nullopt;
    }
    // Stored in place of this write, or in its way: a write based on the server's version still stands.
    const auto continues = [&] {
        if (const auto queued = record_.queued.find(key); queued != record_.queued.end()) {
            if (queued->second.base == version) return true;
        }
        for (const Batch& batch : record_.batches) {
            const auto write = batch.writes.find(key);
            if (write != batch.writes.end() && write->second.base == version) return true;
        }
        return std::ranges::any_of(changes_, [&](const Change& change) {
            return IsOwners(change) && MarksOf(change)[key]["base"] == version;
        });
    };
    if (continues()) return std::nullopt;
    DropWrites(key, {}, false);
    record_.known[key] = version;
    return value ? std::optional(*value) : std::nullopt;
}

// The server stored this write's claims with those that it held: each later write of the key holds them too, so that
// it drops none when it replaces the set, and what is shown is the union of all.
Json Outbox::TakeMergedClaims(const std::string& key, const Json& merged) {
    Json shown = merged;
    const auto take = [&](Json& write) {
        write = WithClaimsOf(merged, std::move(write));
        shown = WithClaimsOf(shown, write);
    };
    if (const auto queued = record_.queued.find(key); queued != record_.queued.end()) take(queued->second.value);
    for (Batch& batch : record_.batches) {
        if (const auto write = batch.writes.find(key); write != batch.writes.end()) take(write->second.value);
    }
    for (Change& change : changes_) {
        if (!IsOwners(change) || !MarksOf(change).Contains(key)) continue;
        take(change.data[kMarksMember][key]["value"]);
        MarkUnsaved(change);
    }
    owners_.isBehind = true;
    Flush();
    return shown;
}

Json::Object Outbox::Reconcile(const Json& record, const std::map<std::string, std::string>& versions) {
    struct Pending {
        std::string id;  // empty for the queued write
        const std::string* base;
        const Json* value;
    };
    std::set<std::string> keys;
    for (const auto& [key, write] : record_.queued) keys.insert(key);
    for (const Batch& batch : record_.batches) {
        for (const auto& [key, write] : batch.writes) keys.insert(key);
    }
    for (const Change& change : changes_) {
        if (!IsOwners(change)) continue;
        for (const auto& [key, mark] : MarksOf(change).AsObject()) keys.insert(key);
    }
    record_.known = {};
    for (const auto& [key, version] : versions) {
        if (!version.empty()) record_.known[key] = version;
    }
    Json::Object shown;
    for (const std::string& key : keys) {
        std::vector<Pending> pending;
        for (const Change& change : changes_) {
            const Json& mark = MarksOf(change)[key];
            if (!IsOwners(change) || !mark.IsObject()) continue;
            pending.push_back(
                {change.id, mark["base"].IsString() ? &mark["base"].AsString() : nullptr, &mark["value"]});
        }
        for (const Batch& batch : record_.batches) {
            const auto write = batch.writes.find(key);
            if (write != batch.writes.end()) pending.push_back({batch.id, &write->second.base, &write->second.value});
        }
        const auto queued = record_.queued.find(key);
        if (queued != record_.queued.end()) pending.push_back({"", &queued->second.base, &queued->second.value});
        // The writes that continue the server's version, in the order made: each is based on the one before.
        const std::string version = KnownVersion(key);
        std::string at = version;
        std::set<std::string> chain;
        bool keepsQueued = false;
        const Json* latest = nullptr;
        std::string latestId;
        for (bool isFound = true; isFound && !keepsQueued;) {
            const auto next = std::ranges::find_if(pending, [&](const Pending& write) {
                return write.base && *write.base == at && !chain.contains(write.id);
            });
            isFound = next != pending.end();
            if (!isFound) break;
            latest = next->value;
            if (next->id.empty()) {
                keepsQueued = true;
            } else {
                chain.insert(next->id);
                at = latestId = next->id;
            }
        }
        shown[key] = latest ? *latest : record[key];
        DropWrites(key, chain, keepsQueued);
        if (!latestId.empty()) record_.known[key] = latestId;
        if (latest == nullptr && version.empty()) record_.known.erase(key);
    }
    owners_.isBehind = true;
    Flush();
    return shown;
}

void Outbox::Release() {
    isHeld_ = false;
    Write();
}

void Outbox::Flush() {
    if (!isHeld_) Write();
}

void Outbox::MarkUnsaved(const Change& change) {
    (IsOwners(change) ? owners_.isBehind : others_.isBehind) = true;
}

// The other accounts' file first, and the owner's only once it holds: the changes that leave the owner's file at a
// switch are in the other by then, and those that come to it stay in the other too until the owner's file has them. So
// a kill between the two writes finds every change in one of them at least.
void Outbox::Write() {
    if (others_.isBehind && !WriteOthers()) return;
    if (!owners_.isBehind || !WriteOwners()) return;
    if (!std::exchange(isOwnersOnDisk_, true)) WriteOthers();
}

bool Outbox::WriteOwners() {
    Json::Array changes;
    for (const Change& change : changes_) {
        if (IsOwners(change)) changes.push_back(Stored(change));
    }
    // The owner first, so that a file cut short still names it.
    Json text = Json::Object{{"owner", owner_}, {"changes", std::move(changes)}};
    Json record = RecordJson(record_);
    for (auto& [key, part] : record.AsObject()) text[key] = std::move(part);
    if (!WriteStored(file_, text, owners_.hasFailed)) return false;
    owners_.isBehind = false;
    return true;
}

bool Outbox::WriteOthers() {
    Json::Array changes;
    for (const Change& change : changes_) {
        if (!IsOwners(change) || !isOwnersOnDisk_) changes.push_back(Stored(change));
    }
    Json::Object records;
    for (const auto& [account, record] : othersRecords_) records[account] = RecordJson(record);
    if (!isOwnersOnDisk_ && !IsEmpty(record_)) records[owner_] = RecordJson(record_);
    std::error_code error;
    if (changes.empty() && records.empty() && !fs::exists(othersFile_, error)) {
        others_.isBehind = false;
        return true;
    }
    const Json text = Json::Object{{"changes", std::move(changes)}, {kAccountsMember, std::move(records)}};
    if (!WriteStored(othersFile_, text, others_.hasFailed)) return false;
    others_.isBehind = false;
    return true;
}

}  // namespace tarvexo
