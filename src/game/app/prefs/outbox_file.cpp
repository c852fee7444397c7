/*
 * Turns outbox changes, batches and queued writes into JSON and back, and guards the step between
 * that JSON and the disk. Read parses the file and takes its parts separately; when the text does
 * not parse to an object, it falls back on Salvage, which finds an array by scanning raw
 * characters and parses its members one at a time. Stored changes come out of Read as plain Json
 * and are checked later, by ReadChange. Writers and readers are pairs that must agree on member
 * names, on defaults for absent members, and on the compact layout that the raw scan expects.
 */
#include "game/app/prefs/outbox_file.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/protocol/records/ws_net_msg.h"
#include "runtime/io/files.h"
#include "runtime/io/json_record.h"
#include "runtime/io/text_format.h"

namespace tarvexo::OutboxFile {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAsideMark = ".damaged-";
// Read compares this byte for byte with the start of a damaged file, so the owner is recovered
// only if it is the first member and no spaces surround it.
constexpr const char* kOwnerStart = R"({"owner":")";

// Throws JsonError unless `data` is what a request of that type can be sent with, so that no claim meets it later.
void RequireRequest(const std::string& type, const Json& data) {
    if (type == WSNetMsg::C2S_update_credit) {
        FromJson<C2S_update_credit_data>(data);
    } else if (type == WSNetMsg::C2S_update_spec_coin) {
        FromJson<C2S_update_spec_coin_data>(data);
    } else {
        // A new request type needs a branch here, or ReadChange rejects it, and one in the
        // sender's SendChange, which treats whatever is not a credit change as a spec coin one.
        throw JsonError("not a change request: " + type);
    }
}

// The members of the array that opens at `at`, each as its text, as far as they are whole: what a file cut short
// still holds.
std::vector<std::string_view> WholeMembers(std::string_view text, size_t at) {
    // `at` is the index of the opening bracket. Only members that are objects or arrays are
    // collected; bare numbers and texts are passed over. From [{"a":1},{"b": the result is the
    // single member {"a":1}.
    std::vector<std::string_view> members;
    int depth = 0;
    bool inText = false;
    size_t start = 0;
    for (size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the text and brackets after
                // it are not counted.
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
            // Back at depth 0, the member is complete. In [{"a":1} it starts at 1 and closes at i
            // = 7, which gives 7 + 1 - 1 = 7 characters. A member still open when the text ends is
            // never pushed.
            if (--depth == 0) members.push_back(text.substr(start, i + 1 - start));
        }
    }
    return members;
}

// An array of objects rather than one object by key, so that each write stands alone and Salvage
// can recover the whole ones from a cut file.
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
    // A null base becomes the empty text, the same mark of "based on no version" that
    // ReadFormerRecord gives.
    return {stored["key"].AsString(), {stored["value"], base.IsNull() ? "" : base.AsString()}};
}

Json BatchJson(const Outbox::Batch& batch) {
    Json kept = Json::Object{{"id", batch.id}, {"writes", WritesJson(batch.writes)}, {"sends", batch.sends}};
    // Written only when true; ReadBatch takes a null member as not reserved.
    if (batch.isReserved) kept["reserved"] = true;
    return kept;
}

Outbox::Batch ReadBatch(const Json& stored) {
    Outbox::Batch batch{.id = stored["id"].AsString(), .writes = {}};
    if (batch.id.empty()) throw JsonError("a batch of no id");
    // When null, the count keeps the default that Batch itself gives it.
    if (!stored["sends"].IsNull()) batch.sends = stored["sends"].AsInt();
    for (const Json& write : stored["writes"].AsArray()) batch.writes.insert(ReadWrite(write));
    batch.isReserved = !stored["reserved"].IsNull() && stored["reserved"].AsBool();
    return batch;
}

// All or nothing: one bad batch, write or version throws out of the whole record. Read uses it for
// other accounts, while it takes the parts of the file's own record one by one.
Outbox::Record ReadRecord(const Json& stored) {
    Outbox::Record record;
    if (!stored["batches"].IsNull()) {
        for (const Json& batch : stored["batches"].AsArray()) record.batches.push_back(ReadBatch(batch));
    }
    if (!stored["queued"].IsNull()) {
        for (const Json& write : stored["queued"].AsArray()) record.queued.insert(ReadWrite(write));
    }
    if (!stored["versions"].IsNull()) {
        for (const auto& [key, version] : stored["versions"].AsObject()) record.settled[key] = version.AsString();
    }
    return record;
}

// Earlier versions kept the queued keys with their values alone: they are based on no version.
Outbox::Record ReadFormerRecord(const Json& stored) {
    Outbox::Record record;
    for (const auto& [key, value] : stored.AsObject()) record.queued[key] = {value, ""};
    return record;
}

// Where the value of the member `key` of the outermost object begins, as far as the text is whole.
std::optional<size_t> MemberAt(std::string_view text, std::string_view key) {
    // Depth 1 is the inside of the outermost object. Members of the same name deeper down, such as
    // one within a change's data, are not matched.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
            // Compares the raw text between the quotes. In {"a":[ the quotes are at 1 and 3, so
            // one character from index 2 is compared.
            if (depth != 1 || text.substr(start + 1, i - start - 1) != key) continue;
            size_t colon = i + 1;
            while (colon < text.size() && text[colon] == ' ') ++colon;
            // The colon tells a member's name from a text value that happens to equal `key`;
            // without one the scan goes on. The position returned may be the end of the text,
            // which Salvage checks for.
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
            // `read` may throw JsonError as well; the entry is then logged and the loop goes on to
            // the next.
            read(*parsed);
        } catch (const JsonError& error) {
            LogUtil::LogWarningFormat("[Outbox]Unreadable entry of {0} in {1}: {2}", key, file.string(), error.what());
        }
    }
}

}  // namespace

Outbox::Change ReadChange(const Json& stored, const std::string* fileOwner) {
    // This check must come first: past it, a null owner implies that `fileOwner` is set, which the
    // dereference below relies on.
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
    // Decodes the data before the id is filled in below, so the request types must accept data
    // without an id.
    RequireRequest(change.type, change.data);
    // Earlier versions named the id once, or left a renumbered change under its first key.
    if (sentId.IsString()) {
        // The id inside the data is the one that is sent, so it wins: stored under "a-1" with data
        // naming "a-2", the change becomes "a-2".
        change.id = sentId.AsString();
    } else if (!change.isReserved) {
        // A reserved change is left without an id in its data; others get the stored one, so that
        // both places agree.
        change.data["id"] = change.id;
    }
    return change;
}

// Prefers the data's id to the outer one, as ReadChange does, but checks types instead of
// throwing, so it also serves entries that ReadChange rejects.
std::string SentIdOf(const Json& stored) {
    if (!stored.IsObject()) return {};
    if (stored["data"].IsObject() && stored["data"]["id"].IsString()) return stored["data"]["id"].AsString();
    return stored["id"].IsString() ? stored["id"].AsString() : "";
}

Json RecordJson(const Outbox::Record& record, const std::map<std::string, std::string>& versions) {
    Json::Array batches;
    for (const Outbox::Batch& batch : record.batches) batches.push_back(BatchJson(batch));
    Json::Object known;
    // The versions come from the argument; `record.settled` is not written.
    for (const auto& [key, version] : versions) known[key] = version;
    return Json::Object{{"batches", std::move(batches)}, {"queued", WritesJson(record.queued)}, {"versions", known}};
}

Contents Read(const fs::path& file, const char* formerRecordsKey) {
    Contents stored;
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) {
        std::error_code error;
        // Tells a file that exists but cannot be read, which counts as damaged, from one that is
        // absent, which gives empty contents without damage.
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
            // An absent "changes" is no damage; one of another type is.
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
                // Read in one go: the first version that is no text ends the loop, and those
                // before it are kept.
                for (const auto& [key, version] : whole["versions"].AsObject()) {
                    stored.record.settled[key] = version.AsString();
                }
            });
        }
        if (whole["record"].IsObject()) {
            for (auto& [key, write] : ReadFormerRecord(whole["record"]).queued) {
                // A key already read from "queued" keeps its entry, which carries a base; the
                // former record only fills in missing keys.
                stored.record.queued.try_emplace(key, std::move(write));
            }
        } else {
            stored.isDamaged = stored.isDamaged || !whole["record"].IsNull();
        }
        for (const char* key : {kAccountsMember, formerRecordsKey}) {
            if (!whole[key].IsObject()) continue;
            for (const auto& [account, record] : whole[key].AsObject()) {
                // The current member comes first in the list, so its record wins over a former one
                // of the same account.
                if (stored.others.contains(account)) continue;
                read("account's record", [&] {
                    // The right side is evaluated before the entry is created, so a record that
                    // throws leaves no empty entry and the former one can still be taken.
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
        // Without the closing quote the id may be cut, so the owner stays empty. In {"owner":"u7"
        // the id runs from 10 to 12.
        if (end != std::string_view::npos) stored.owner = std::string(rest.substr(from, end - from));
    }
    // Changes are kept here as parsed, while batches and queued writes are decoded at once.
    // Versions and other accounts' records stay empty on this path.
    Salvage(rest, "changes", file, [&](const Json& change) { stored.changes.push_back(change); });
    Salvage(rest, "batches", file, [&](const Json& batch) { stored.record.batches.push_back(ReadBatch(batch)); });
    Salvage(rest, "queued", file, [&](const Json& write) { stored.record.queued.insert(ReadWrite(write)); });
    return stored;
}

void SetAside(const fs::path& file) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = fs::path(file).concat(kAsideMark + std::to_string(seconds));
    std::error_code error;
    // Tries further names while one is taken: .damaged-100, then .damaged-100-2, then
    // .damaged-100-3. Renaming onto an existing file could replace an earlier copy.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fs::path(file).concat(Format("{0}{1}-{2}", kAsideMark, seconds, copy));
    }
    fs::rename(file, aside, error);
    // On failure the damaged file stays under its own name.
    if (error) {
        LogUtil::LogErrorFormat("[Outbox]Cannot move {0} aside: {1}", file.string(), error.message());
        return;
    }
    // It may name the account, whose id is its only credential.
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, error);
    LogUtil::LogWarningFormat("[Outbox]Moved the damaged {0} to {1}", file.string(), aside.string());
}

Json::Object ChangeJson(const Outbox::Change& change) {
    Json::Object kept{{"id", change.id},
                      {"type", change.type},
                      {"data", change.data},
                      {"sends", change.sends},
                      {"owner", change.owner}};
    // Both optional members are left out at their defaults, which ReadChange restores when they
    // are null.
    if (change.isReserved) kept["reserved"] = true;
    if (!change.awaits.empty()) kept["awaits"] = change.awaits;
    return kept;
}

bool Write(const fs::path& file, const Json& text, bool& failed) {
    try {
        // It names the account, whose id is its only credential.
        WriteFileAtomic(file, text.Dump(), FileAccess::OwnerOnly);
        // `failed` belongs to the caller and must outlive the call, since it carries the state
        // between writes: fail, fail, succeed, succeed logs one error, nothing, one "Saved again",
        // nothing.
        if (std::exchange(failed, false)) LogUtil::LogFormat("[Outbox]Saved {0} again", file.string());
        return true;
    } catch (const FileError& error) {
        if (!std::exchange(failed, true)) LogUtil::LogErrorFormat("[Outbox]{0}", error.what());
        return false;
    }
}

}  // namespace tarvexo::OutboxFile
