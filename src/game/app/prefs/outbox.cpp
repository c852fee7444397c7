#include "game/app/prefs/outbox.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <ranges>
#include <set>
#include <tuple>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "game/app/prefs/outbox_file.h"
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
constexpr const char* kMarksMember = "marks";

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

void MakeClosing(Outbox::Change& change) {
    change.type = WSNetMsg::C2S_update_credit;
    change.data = Json::Object{{"change", 0}, {"from", ClosedPlace::kFrom}, {"conf_pos", nullptr}, {"id", change.id}};
    change.sends = 0;
    change.isReserved = false;
    change.awaits.clear();
}

std::string BaseOf(const Json& mark) {
    return mark["base"].IsString() ? mark["base"].AsString() : "";
}

// By its id, the owner's first.
template <class Changes>
auto FindIn(Changes& changes, const std::string& id, const std::string& owner) {
    const auto owners = std::ranges::find_if(
        changes, [&](const Outbox::Change& change) { return change.id == id && change.owner == owner; });
    return owners != changes.end() ? owners : std::ranges::find(changes, id, &Outbox::Change::id);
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

std::size_t Outbox::WriteBytes(const std::string& key, const KeyWrite& write) {
    // The key in the batch's values, its bases and its merged keys, each quoted and separated.
    constexpr std::size_t kPerKeyBytes = 3 * 4;
    return write.value.Dump().size() + 3 * key.size() + write.base.size() + kPerKeyBytes;
}

bool Outbox::IsTooLong(const std::string& key, std::size_t valueBytes, const std::string& what) {
    if (valueBytes <= RecordLimits::kValueBytes) return false;
    LogUtil::LogWarningFormat("[Outbox]Gave up the write of {0} in {1}: its {2} bytes pass what a request can carry",
                              key, what, valueBytes);
    givenUp_.insert(key);
    return true;
}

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

std::string Outbox::Chain::Known() const {
    const auto leaves = std::ranges::find_if(links | std::views::reverse,
                                             [](const Link& link) { return link.where != Waits::kQueued; });
    return leaves == links.rend() ? settled : leaves->id;
}

bool Outbox::Chain::IsBehind(const std::string& base) const {
    const auto isNamed = [&](const Link& link) { return link.where != Waits::kQueued && link.id == base; };
    return std::ranges::any_of(links, isNamed) || std::ranges::any_of(stale, isNamed);
}

Outbox::Links Outbox::LinksOf(const Record& record, const std::string& account, const std::string* key) const {
    // In the order in which a walk takes them where two continue one version: marks, batches, the queued write.
    Links links;
    // Of `key` alone, or of every key of `writes`.
    const auto take = [&](const auto& writes, const auto& link) {
        if (!key) {
            for (const auto& [written, write] : writes) link(written, write);
        } else if (const auto found = writes.find(*key); found != writes.end()) {
            link(found->first, found->second);
        }
    };
    for (const Change& change : changes_) {
        if (change.owner != account || !MarksOf(change).IsObject()) continue;
        const Waits where = change.isReserved ? Waits::kReservedMark : Waits::kMark;
        take(MarksOf(change).AsObject(), [&](const std::string& written, const Json& mark) {
            if (mark.IsObject()) links[written].push_back({change.id, BaseOf(mark), &mark["value"], where});
        });
    }
    for (const Batch& batch : record.batches) {
        const Waits where = batch.isReserved ? Waits::kReservedBatch : Waits::kBatch;
        take(batch.writes, [&](const std::string& written, const KeyWrite& write) {
            links[written].push_back({batch.id, write.base, &write.value, where});
        });
    }
    take(record.queued, [&](const std::string& written, const KeyWrite& write) {
        links[written].push_back({"", write.base, &write.value, Waits::kQueued});
    });
    return links;
}

Outbox::Chain Outbox::Walk(const Record& record, const std::string& key, std::vector<Link> writes) {
    Chain chain;
    if (const auto settled = record.settled.find(key); settled != record.settled.end()) chain.settled = settled->second;
    for (std::string at = chain.settled;;) {
        const auto next = std::ranges::find(writes, at, &Link::base);
        if (next == writes.end()) break;
        const bool isQueued = next->where == Waits::kQueued;
        at = next->id;
        chain.links.push_back(std::move(*next));
        writes.erase(next);
        if (isQueued) break;
    }
    chain.stale = std::move(writes);
    return chain;
}

Outbox::Chain Outbox::ChainOf(const Record& record, const std::string& account, const std::string& key) const {
    Links links = LinksOf(record, account, &key);
    return Walk(record, key, links.empty() ? std::vector<Link>{} : std::move(links.begin()->second));
}

std::map<std::string, std::string> Outbox::KnownVersions(const Record& record, const std::string& account) const {
    std::map<std::string, std::string> known = record.settled;
    for (auto& [key, writes] : LinksOf(record, account, nullptr)) {
        std::string version = Walk(record, key, std::move(writes)).Known();
        if (!version.empty() || known.contains(key)) known[key] = std::move(version);
    }
    return known;
}

void Outbox::RestChains(Record& record, const std::string& account) const {
    const Links links = LinksOf(record, account, nullptr);
    for (auto& [key, version] : record.settled) {
        const auto writes = links.find(key);
        if (writes == links.end()) continue;
        // Back from the latest write known to the base of the first; a cycle that a damaged file holds ends the walk.
        std::set<std::string> seen;
        for (bool isFound = true; isFound && seen.insert(version).second;) {
            const auto named = std::ranges::find_if(
                writes->second, [&](const Link& link) { return link.where != Waits::kQueued && link.id == version; });
            isFound = named != writes->second.end();
            if (isFound) version = named->base;
        }
    }
}

bool Outbox::IsEmpty(const Record& record, const std::string& account) const {
    return record.queued.empty() && record.batches.empty() && KnownVersions(record, account).empty();
}

void Outbox::Load() {
    OutboxFile::Contents owners = OutboxFile::Read(file_, "others");
    OutboxFile::Contents others = OutboxFile::Read(othersFile_, "records");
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
    RestChains(record_, owner_);
    for (auto& [account, record] : othersRecords_) RestChains(record, std::string(account));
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
            Change change = OutboxFile::ReadChange(entry, fileOwner);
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
                loading.setAside.emplace_back(owner.IsString() ? owner.AsString() : *fileOwner,
                                              OutboxFile::SentIdOf(entry));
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
    OutboxFile::SetAside(file);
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
        if (!IsEmpty(record_, owner_)) othersRecords_[owner_] = std::move(record_);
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
    const bool isNewContent = !data.IsNull();
    if (isNewContent) {
        // The claim's marks go with whatever pays it.
        Json marks = MarksOf(*found);
        found->data = std::move(data);
        if (marks.Size() > 0) found->data[kMarksMember] = std::move(marks);
    }
    found->data["id"] = found->id;
    MarkUnsaved(*found);
    // A release that changes nothing but the reservation goes with the next write, as an answer's removal does: a run
    // that ends before releases the change at the next start all the same. New content is on the disk before it leaves.
    if (isNewContent) Flush();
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
    if (IsOwners(*found)) {
        std::vector<std::string> keys;
        for (const auto& [key, mark] : MarksOf(*found).AsObject()) keys.push_back(key);
        Settle(keys, found->id);
    }
    Erase(found);
    return true;
}

std::vector<Outbox::Change>::iterator Outbox::Erase(std::vector<Change>::iterator change) {
    // A removal that a kill loses only sends the change again, which the server takes as a repeat: it waits for the
    // next write.
    MarkUnsaved(*change);
    return changes_.erase(change);
}

bool Outbox::IsClosing(const Change& change) {
    return change.type == WSNetMsg::C2S_update_credit && change.data["from"] == ClosedPlace::kFrom &&
           change.data["change"] == 0;
}

bool Outbox::Close(const std::string& id) {
    const auto found = Locate(id);
    if (found == changes_.end()) return false;
    // Its marks are given up with it: the next write of their keys is based on what they were based on.
    if (IsOwners(*found)) {
        for (const auto& [key, mark] : MarksOf(*found).AsObject()) Unlink(key, found->id, BaseOf(mark));
    }
    if (!IsStreamId(found->id) || IsClosing(*found)) {
        Erase(found);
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

Json Outbox::MarkOf(const std::string& key, Json value, const std::string& base) {
    Json mark = Json::Object{{"value", std::move(value)}, {"base", base}};
    if (MergesWrites(key)) mark["merge"] = true;
    return mark;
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

bool Outbox::IsBlocked(const Change& change) const {
    return IsOwners(change) && std::ranges::any_of(MarksOf(change).AsObject(), [&](const auto& mark) {
               const std::string base = BaseOf(mark.second);
               return base != change.id && ChainOf(mark.first).IsBehind(base);
           });
}

bool Outbox::IsBlocked(const Batch& batch) const {
    return std::ranges::any_of(batch.writes, [&](const auto& write) {
        return write.second.base != batch.id && ChainOf(write.first).IsBehind(write.second.base);
    });
}

const Outbox::Batch* Outbox::MakeBatch() {
    const size_t before = record_.batches.size();
    Batch batch;
    size_t bytes = 0;
    const auto close = [&] {
        if (batch.writes.empty()) return;
        ++nextBatch_;
        record_.batches.push_back(std::exchange(batch, {}));
        bytes = 0;
    };
    for (auto queued = record_.queued.begin(); queued != record_.queued.end();) {
        const auto& [key, write] = *queued;
        if (ChainOf(key).IsBehind(write.base)) {
            ++queued;
            continue;
        }
        const size_t size = WriteBytes(key, write);
        if (IsTooLong(key, size, "the queue")) {
            queued = record_.queued.erase(queued);
            owners_.isBehind = true;
            continue;
        }
        if (!batch.writes.empty() && (bytes + size > kBatchBytes || batch.writes.size() >= RecordLimits::kRecordKeys)) {
            close();
        }
        if (batch.id.empty()) batch.id = Format("{0}-r{1}", stream_, nextBatch_);
        bytes += size;
        batch.writes.insert(record_.queued.extract(queued++));
    }
    close();
    // A write given up reaches the disk with the next write: one that a kill loses is only given up again.
    if (record_.batches.size() == before) return nullptr;
    owners_.isBehind = true;
    Flush();
    return &record_.batches[before];
}

void Outbox::FitRequests() {
    bool isChanged = false;
    for (Batch& batch : record_.batches) {
        size_t bytes = 0;
        for (auto write = batch.writes.begin(); write != batch.writes.end();) {
            const auto& [key, kept] = *write;
            const size_t size = WriteBytes(key, kept);
            const bool isTooLong = IsTooLong(key, size, batch.id);
            // A reserved batch stays whole: it holds a claim's reward and marks, which are small.
            if (!isTooLong && (batch.isReserved || bytes + size <= kBatchBytes)) {
                bytes += size;
                ++write;
                continue;
            }
            // Past one request: it goes back to the queue, where the write made since, if any, is its latest value.
            const std::string base = kept.base;
            Unlink(key, batch.id, base);
            auto node = batch.writes.extract(write++);
            if (!isTooLong) record_.queued.insert(std::move(node));
            isChanged = true;
        }
    }
    std::erase_if(record_.batches, [](const Batch& batch) { return batch.writes.empty(); });
    for (Change& change : changes_) {
        if (IsOwners(change)) isChanged = FitMarks(change) || isChanged;
    }
    if (isChanged) Flush();
}

bool Outbox::FitMarks(Change& change) {
    if (!MarksOf(change).IsObject() || MarksOf(change).Size() == 0) return false;
    Json::Object& marks = change.data[kMarksMember].AsObject();
    size_t bytes = 0;
    std::vector<std::tuple<std::string, KeyWrite, bool>> past;
    for (const auto& [key, mark] : marks) {
        KeyWrite write{mark["value"], BaseOf(mark)};
        const size_t size = WriteBytes(key, write);
        const bool isTooLong = IsTooLong(key, size, change.id);
        if (!isTooLong && bytes + size <= kBatchBytes) {
            bytes += size;
        } else {
            past.emplace_back(key, std::move(write), isTooLong);
        }
    }
    for (auto& [key, write, isTooLong] : past) {
        // The server stores no mark of this change then: the key goes with the batches, based as the mark was.
        Unlink(key, change.id, write.base);
        if (!isTooLong) record_.queued.try_emplace(key, std::move(write));
        marks.erase(key);
        MarkUnsaved(change);
    }
    if (marks.empty()) change.data.AsObject().erase(kMarksMember);
    return !past.empty();
}

void Outbox::Unlink(const std::string& key, const std::string& from, const std::string& to) {
    if (const auto queued = record_.queued.find(key); queued != record_.queued.end() && queued->second.base == from) {
        queued->second.base = to;
    }
    for (Batch& batch : record_.batches) {
        const auto write = batch.writes.find(key);
        if (write != batch.writes.end() && write->second.base == from) write->second.base = to;
    }
    for (Change& change : changes_) {
        if (!IsOwners(change) || MarksOf(change)[key]["base"] != from) continue;
        change.data[kMarksMember][key]["base"] = to;
        MarkUnsaved(change);
    }
    if (const auto settled = record_.settled.find(key); settled != record_.settled.end() && settled->second == from) {
        SetSettled(key, to);
    }
    owners_.isBehind = true;
}

void Outbox::SetSettled(const std::string& key, const std::string& version) {
    if (version.empty()) {
        record_.settled.erase(key);
    } else {
        record_.settled[key] = version;
    }
}

void Outbox::Settle(const std::vector<std::string>& keys, const std::string& id) {
    for (const std::string& key : keys) {
        const Chain chain = ChainOf(key);
        if (!chain.links.empty() && chain.links.front().id == id) record_.settled[key] = id;
    }
}

// Unlike MakeBatch, it takes a write that an unanswered one holds back too: a batch waits for those when it is sent.
const Outbox::Batch* Outbox::ReserveBatch(const std::vector<std::string>& keys) {
    Batch batch{.id = Format("{0}-r{1}", stream_, nextBatch_), .writes = {}, .isReserved = true};
    for (const std::string& key : keys) {
        const auto queued = record_.queued.find(key);
        if (queued == record_.queued.end()) continue;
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
        mark = MarkOf(key, std::move(queued->second.value), base);
        record_.queued.erase(queued);
    }
    if (marks.Size() == 0) found->data.AsObject().erase(kMarksMember);
    FitMarks(*found);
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
    std::vector<std::string> keys;
    for (const auto& [key, write] : found->writes) keys.push_back(key);
    Settle(keys, id);
    record_.batches.erase(std::ranges::find(record_.batches, id, &Batch::id));
    owners_.isBehind = true;
    return true;
}

void Outbox::CountBatchSend(const std::string& id) {
    const auto found = std::ranges::find(record_.batches, id, &Batch::id);
    if (found == record_.batches.end()) return;
    // With the next write: a count that a kill loses only lets the batch leave after one login more.
    ++found->sends;
}

bool Outbox::GiveUpBatch(const std::string& id) {
    const auto found = std::ranges::find(record_.batches, id, &Batch::id);
    if (found == record_.batches.end()) return false;
    const KeyWrites writes = std::move(found->writes);
    record_.batches.erase(found);
    for (const auto& [key, write] : writes) Unlink(key, id, write.base);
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
    const Chain chain = ChainOf(key);
    const auto continues = [&](const Link& link) { return link.base == version; };
    if (std::ranges::any_of(chain.links, continues) || std::ranges::any_of(chain.stale, continues)) return std::nullopt;
    DropWrites(key, {}, false);
    record_.settled[key] = version;
    return value ? std::optional(*value) : std::nullopt;
}

bool Outbox::TakeWithheld(const std::string& key, const std::string& id, const std::string& version) {
    const std::string before = KnownVersion(key);
    TakeKeyState(key, id, version, nullptr);
    // A pending write continues the server's version, or the device has that version's value already.
    if (KnownVersion(key) != version || before == version) return false;
    // Until the value is read, a write of the key is based on what the device last saw, and the server keeps its own.
    SetSettled(key, before);
    return true;
}

// The server stored this write's claims with those that it held: each later write of the key holds them too, so that
// it drops none when it replaces the set, and what is shown is the union of all.
Json Outbox::TakeMergedClaims(const std::string& key, const Json& merged) {
    Json shown = merged;
    const auto take = [&](Json& write) {
        write = RecordWrite::Merged(merged, std::move(write));
        shown = RecordWrite::Merged(shown, write);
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
    record_.settled = {};
    for (const auto& [key, version] : versions) {
        if (!version.empty()) record_.settled[key] = version;
    }
    // What another device stored shows too.
    Json::Object shown = record.IsObject() ? record.AsObject() : Json::Object{};
    for (const auto& [key, writes] : LinksOf(record_, owner_, nullptr)) {
        // The writes that continue the server's version stay; the rest are stored, or stale.
        const Chain chain = Walk(record_, key, writes);
        shown[key] = chain.links.empty() ? record[key] : *chain.links.back().value;
        std::set<std::string> kept;
        for (const Link& link : chain.links) {
            if (link.where != Waits::kQueued) kept.insert(link.id);
        }
        DropWrites(key, kept, !chain.links.empty() && chain.links.back().where == Waits::kQueued);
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
        if (IsOwners(change)) changes.push_back(OutboxFile::ChangeJson(change));
    }
    // The owner first, so that a file cut short still names it.
    Json text = Json::Object{{"owner", owner_}, {"changes", std::move(changes)}};
    Json record = OutboxFile::RecordJson(record_, KnownVersions(record_, owner_));
    for (auto& [key, part] : record.AsObject()) text[key] = std::move(part);
    if (!OutboxFile::Write(file_, text, owners_.hasFailed)) return false;
    owners_.isBehind = false;
    return true;
}

bool Outbox::WriteOthers() {
    Json::Array changes;
    for (const Change& change : changes_) {
        if (!IsOwners(change) || !isOwnersOnDisk_) changes.push_back(OutboxFile::ChangeJson(change));
    }
    Json::Object records;
    for (const auto& [account, record] : othersRecords_) {
        records[account] = OutboxFile::RecordJson(record, KnownVersions(record, std::string(account)));
    }
    if (!isOwnersOnDisk_ && !IsEmpty(record_, owner_)) {
        records[owner_] = OutboxFile::RecordJson(record_, KnownVersions(record_, owner_));
    }
    std::error_code error;
    if (changes.empty() && records.empty() && !fs::exists(othersFile_, error)) {
        others_.isBehind = false;
        return true;
    }
    const Json text = Json::Object{{"changes", std::move(changes)}, {OutboxFile::kAccountsMember, std::move(records)}};
    if (!OutboxFile::Write(othersFile_, text, others_.hasFailed)) return false;
    others_.isBehind = false;
    return true;
}

}  // namespace tarvexo
