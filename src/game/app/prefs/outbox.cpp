#include "game/app/prefs/outbox.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "runtime/io/files.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr int kStreamWords = 4;  // of 32 bits: 128 in all
constexpr const char* kReservedKeyMark = "r";
constexpr const char* kAsideMark = ".damaged-";
constexpr const char* kOwnerStart = R"({"owner":")";
constexpr const char* kChangesKey = R"("changes")";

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

// A stored change, or a JsonError when it has not the shape of one.
Outbox::Change ReadChange(const Json& stored, const std::string& fileOwner) {
    Outbox::Change change{.id = stored["id"].AsString(),
                          .type = stored["type"].AsString(),
                          .data = stored["data"],
                          .sends = stored["sends"].IsNull() ? 0 : stored["sends"].AsInt(),
                          .isReserved = !stored["reserved"].IsNull() && stored["reserved"].AsBool(),
                          .awaits = stored["awaits"].IsNull() ? "" : stored["awaits"].AsString(),
                          // Files of the previous version name one owner for all.
                          .owner = stored["owner"].IsNull() ? fileOwner : stored["owner"].AsString()};
    if (change.id.empty() || change.type.empty() || !change.data.IsObject()) throw JsonError("not a change");
    if (!change.data["id"].IsNull() && !change.data["id"].IsString()) throw JsonError("not a change's id");
    // Before ids and keys could differ, the file named each change's id once.
    if (!change.isReserved && change.data["id"].IsNull()) change.data["id"] = change.id;
    return change;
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

}  // namespace

std::string Outbox::Change::SentId() const {
    return data["id"].IsString() ? data["id"].AsString() : "";
}

Outbox::Outbox(fs::path file) : file_(std::move(file)), stream_(DrawStream()) {
    Load();
}

Outbox::~Outbox() {
    Flush();
}

void Outbox::Load() {
    const std::optional<std::string> bytes = TryReadFile(file_);
    if (!bytes) {
        std::error_code error;
        if (fs::exists(file_, error)) {
            LogUtil::LogWarningFormat("[Outbox]Cannot read {0}", file_.string());
            SetAside();
        }
        return;
    }
    bool isDamaged = false;
    std::vector<Json> stored;
    const std::optional<Json> text = Json::TryParse(*bytes);
    if (text && text->IsObject()) {
        const Json& file = *text;
        owner_ = file["owner"].IsString() ? file["owner"].AsString() : "";
        if (file["changes"].IsArray()) {
            stored = file["changes"].AsArray();
        } else {
            isDamaged = !file["changes"].IsNull();
        }
        if (file["record"].IsObject()) {
            record_ = file["record"].AsObject();
        } else {
            isDamaged = isDamaged || !file["record"].IsNull();
        }
        if (file["others"].IsObject()) othersRecords_ = file["others"].AsObject();
    } else {
        // Cut short or garbled: what is whole in it still counts.
        isDamaged = true;
        const std::string_view rest(*bytes);
        if (rest.starts_with(kOwnerStart)) {
            const size_t from = std::string_view(kOwnerStart).size();
            const size_t end = rest.find('"', from);
            if (end != std::string_view::npos) owner_ = std::string(rest.substr(from, end - from));
        }
        const size_t key = rest.find(kChangesKey);
        const size_t open = key == std::string_view::npos ? key : rest.find('[', key);
        if (open != std::string_view::npos) {
            for (const std::string_view member : WholeMembers(rest, open)) {
                if (std::optional<Json> change = Json::TryParse(member)) {
                    stored.push_back(std::move(*change));
                } else {
                    LogUtil::LogWarningFormat("[Outbox]Unreadable change in {0}", file_.string());
                }
            }
        }
    }
    for (const Json& change : stored) {
        try {
            changes_.push_back(ReadChange(change, owner_));
        } catch (const JsonError& error) {
            isDamaged = true;
            LogUtil::LogWarningFormat("[Outbox]Skipped a change in {0}: {1}", file_.string(), error.what());
        }
    }
    if (isDamaged) {
        LogUtil::LogWarningFormat("[Outbox]{0} is damaged; kept {1} changes that could be read", file_.string(),
                                  changes_.size());
        SetAside();
        Write();
    }
}

// The damaged file stays for a person to look at, under a name that no later damage takes.
void Outbox::SetAside() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = fs::path(file_).concat(kAsideMark + std::to_string(seconds));
    std::error_code error;
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fs::path(file_).concat(Format("{0}{1}-{2}", kAsideMark, seconds, copy));
    }
    fs::rename(file_, aside, error);
    if (error) {
        LogUtil::LogErrorFormat("[Outbox]Cannot move {0} aside: {1}", file_.string(), error.message());
        return;
    }
    // It may name the account, whose id is its only credential.
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, error);
    LogUtil::LogWarningFormat("[Outbox]Moved the damaged {0} to {1}", file_.string(), aside.string());
}

void Outbox::SetOwner(const std::string& uid) {
    if (uid == owner_) return;
    if (!owner_.empty()) {
        if (!record_.empty()) othersRecords_[owner_] = std::move(record_);
        const size_t kept = std::ranges::count(changes_, owner_, &Change::owner);
        if (kept > 0) LogUtil::LogFormat("[Outbox]{0} changes wait for their account's next login", kept);
    }
    // What was written before any login becomes the new owner's, as its changes do.
    if (!owner_.empty()) record_ = {};
    if (const auto found = othersRecords_.find(uid); found != othersRecords_.end()) {
        if (found->second.IsObject()) record_ = found->second.AsObject();
        othersRecords_.erase(uid);
    }
    for (Change& change : changes_) {
        if (change.owner.empty()) change.owner = uid;
    }
    owner_ = uid;
    Bound();
    Write();
}

void Outbox::Bound() {
    size_t others = std::ranges::count_if(changes_, [this](const Change& change) { return !IsOwners(change); });
    if (others > kOtherAccountsChangesKept) {
        const size_t dropped = others - kOtherAccountsChangesKept;
        LogUtil::LogWarningFormat("[Outbox]Dropped the {0} oldest changes of other accounts, past {1}", dropped,
                                  kOtherAccountsChangesKept);
        std::erase_if(changes_,
                      [&](const Change& change) { return !IsOwners(change) && others-- > kOtherAccountsChangesKept; });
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
        if (const auto found = FindKey(id); found != changes_.end() && IsOwners(*found)) return *found;
    }
    return Append(type, std::move(data), id, true, awaits);
}

const Outbox::Change& Outbox::Append(const std::string& type, Json data, std::string id, bool isReserved,
                                     const std::string& awaits) {
    if (!id.empty()) {
        data["id"] = id;
    } else if (isReserved) {
        // Its place comes when it is released; until then the caller knows it by a key that never leaves.
        id = Format("{0}-{1}{2}", stream_, kReservedKeyMark, nextReservedKey_++);
        data.AsObject().erase("id");
    } else {
        id = NextId();
        data["id"] = id;
    }
    changes_.push_back({std::move(id), type, std::move(data), 0, isReserved, awaits, owner_});
    Write();
    return changes_.back();
}

// The owner's first: keys of a caller's making, such as a check-in's place in its account's series, may be alike in two
// accounts.
std::vector<Outbox::Change>::iterator Outbox::FindKey(const std::string& id) {
    const auto owners =
        std::ranges::find_if(changes_, [&](const Change& change) { return change.id == id && IsOwners(change); });
    return owners != changes_.end() ? owners : std::ranges::find(changes_, id, &Change::id);
}

std::vector<Outbox::Change>::iterator Outbox::Find(const std::string& id) {
    const auto byKey = FindKey(id);
    if (byKey != changes_.end()) return byKey;
    const auto owners =
        std::ranges::find_if(changes_, [&](const Change& change) { return change.SentId() == id && IsOwners(change); });
    return owners != changes_.end() ? owners : std::ranges::find(changes_, id, &Change::SentId);
}

const Outbox::Change* Outbox::FindChange(const std::string& id) const {
    const auto found = const_cast<Outbox*>(this)->FindKey(id);
    return found == changes_.end() ? nullptr : &*found;
}

bool Outbox::Unreserve(const std::string& id, const std::string& type, Json data) {
    const auto found = FindKey(id);
    if (found == changes_.end() || !found->isReserved || found->type != type) return false;
    Change change = std::move(*found);
    changes_.erase(found);
    change.isReserved = false;
    change.awaits.clear();
    const std::string sentId = change.SentId().empty() ? NextId() : change.SentId();
    if (!data.IsNull()) change.data = std::move(data);
    change.data["id"] = sentId;
    // After what was due before it, so that its stream's places leave in order.
    changes_.push_back(std::move(change));
    Write();
    return true;
}

void Outbox::Settle(const std::string& id) {
    const auto found = FindKey(id);
    if (found == changes_.end() || found->awaits.empty()) return;
    found->awaits.clear();
    Write();
}

const Outbox::Change* Outbox::Renumber(const std::string& sentId) {
    const auto found = Find(sentId);
    if (sentId.empty() || found == changes_.end() || found->SentId() != sentId) return nullptr;
    Change change = std::move(*found);
    changes_.erase(found);
    change.data["id"] = NextId();
    change.sends = 0;
    changes_.push_back(std::move(change));
    Write();
    return &changes_.back();
}

bool Outbox::Remove(const std::string& id) {
    const auto found = Find(id);
    if (id.empty() || found == changes_.end()) return false;
    changes_.erase(found);
    // A removal that a kill loses only sends the change again, which the server takes as a repeat.
    isDirty_ = true;
    return true;
}

void Outbox::CountSend(const std::string& id) {
    const auto found = Find(id);
    if (found == changes_.end()) return;
    ++found->sends;
    isDirty_ = true;
}

void Outbox::SetRecord(Json::Object record) {
    if (record == record_) return;
    record_ = std::move(record);
    Write();
}

void Outbox::Release() {
    isHeld_ = false;
    if (isDirty_) Write();
}

void Outbox::Flush() {
    if (isDirty_ && !isHeld_) Write();
}

void Outbox::Write() {
    isDirty_ = true;
    if (isHeld_) return;
    Json::Array changes;
    for (const Change& change : changes_) {
        Json::Object kept{{"id", change.id},
                          {"type", change.type},
                          {"data", change.data},
                          {"sends", change.sends},
                          {"owner", change.owner}};
        if (change.isReserved) kept["reserved"] = true;
        if (!change.awaits.empty()) kept["awaits"] = change.awaits;
        changes.push_back(std::move(kept));
    }
    // The owner first, so that a file cut short still names it.
    const Json text =
        Json::Object{{"owner", owner_}, {"changes", changes}, {"record", record_}, {"others", othersRecords_}};
    try {
        // It names the account, whose id is its only credential.
        WriteFileAtomic(file_, text.Dump(), FileAccess::OwnerOnly);
        isDirty_ = false;
        if (std::exchange(writeFailed_, false)) LogUtil::LogFormat("[Outbox]Saved {0} again", file_.string());
    } catch (const FileError& error) {
        if (!std::exchange(writeFailed_, true)) LogUtil::LogErrorFormat("[Outbox]{0}", error.what());
    }
}

}  // namespace tarvexo
