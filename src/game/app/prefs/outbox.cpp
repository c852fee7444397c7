#include "game/app/prefs/outbox.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>

#include "framework/core/debug/log_util.h"
#include "runtime/io/files.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Not the game's Random, which replays from its seed: two installations that share a seed must not share ids.
std::string DrawDeviceId() {
    std::random_device source;
    const std::uint64_t bits = (std::uint64_t{source()} << 32) ^ source();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

}  // namespace

Outbox::Outbox(std::filesystem::path file) : file_(std::move(file)) {
    const std::optional<Json> stored = Json::TryParse(TryReadFile(file_).value_or(""));
    try {
        if (stored && stored->IsObject()) {
            const Json& text = *stored;
            owner_ = text["owner"].IsString() ? text["owner"].AsString() : "";
            device_ = text["device"].IsString() ? text["device"].AsString() : "";
            next_ = text["next"].IsNumber() ? text["next"].AsInt64() : 1;
            if (text["changes"].IsArray()) {
                for (const Json& change : text["changes"].AsArray()) {
                    changes_.push_back({change["id"].AsString(), change["type"].AsString(), change["data"],
                                        change["sends"].IsNumber() ? change["sends"].AsInt() : 0,
                                        change["reserved"].IsBool() && change["reserved"].AsBool(),
                                        change["awaits"].IsString() ? change["awaits"].AsString() : ""});
                }
            }
            if (text["record"].IsObject()) record_ = text["record"].AsObject();
        }
    } catch (const std::exception& error) {
        LogUtil::LogWarningFormat("[Outbox]Unreadable {0}: {1}", file_.string(), error.what());
        changes_.clear();
        record_ = {};
    }
    if (device_.empty()) device_ = DrawDeviceId();
}

void Outbox::SetOwner(const std::string& uid) {
    if (uid == owner_) return;
    if (!owner_.empty() && (!changes_.empty() || !record_.empty())) {
        LogUtil::LogWarningFormat("[Outbox]Dropped {0} changes of another account", changes_.size());
    }
    if (!owner_.empty()) {
        changes_.clear();
        record_ = {};
    }
    owner_ = uid;
    Write();
}

const Outbox::Change& Outbox::Add(const std::string& type, Json data) {
    return Append(type, std::move(data), {}, false, {});
}

const Outbox::Change& Outbox::Reserve(const std::string& type, Json data, const std::string& id,
                                      const std::string& awaits) {
    const auto found = std::ranges::find(changes_, id, &Change::id);
    if (!id.empty() && found != changes_.end()) return *found;
    return Append(type, std::move(data), id, true, awaits);
}

const Outbox::Change& Outbox::Append(const std::string& type, Json data, std::string id, bool isReserved,
                                     const std::string& awaits) {
    if (id.empty()) id = Format("{0}-{1}", device_, next_++);
    data["id"] = id;
    changes_.push_back({std::move(id), type, std::move(data), 0, isReserved, awaits});
    Write();
    return changes_.back();
}

bool Outbox::Unreserve(const std::string& id, const std::string& type, Json data) {
    const auto found = std::ranges::find(changes_, id, &Change::id);
    if (found == changes_.end() || !found->isReserved || found->type != type) return false;
    found->isReserved = false;
    found->awaits.clear();
    if (!data.IsNull()) {
        data["id"] = id;
        found->data = std::move(data);
    }
    Write();
    return true;
}

void Outbox::Settle(const std::string& id) {
    const auto found = std::ranges::find(changes_, id, &Change::id);
    if (found == changes_.end() || found->awaits.empty()) return;
    found->awaits.clear();
    Write();
}

bool Outbox::Remove(const std::string& id) {
    const auto found = std::ranges::find(changes_, id, &Change::id);
    if (found == changes_.end()) return false;
    changes_.erase(found);
    Write();
    return true;
}

void Outbox::CountSend(const std::string& id) {
    const auto found = std::ranges::find(changes_, id, &Change::id);
    if (found == changes_.end()) return;
    ++found->sends;
    Write();
}

void Outbox::SetRecord(Json::Object record) {
    if (record == record_) return;
    record_ = std::move(record);
    Write();
}

void Outbox::Release() {
    isHeld_ = false;
    if (std::exchange(isDirty_, false)) Write();
}

void Outbox::Write() {
    if (isHeld_) {
        isDirty_ = true;
        return;
    }
    Json::Array changes;
    for (const Change& change : changes_) {
        Json::Object kept{{"id", change.id}, {"type", change.type}, {"data", change.data}, {"sends", change.sends}};
        if (change.isReserved) kept["reserved"] = true;
        if (!change.awaits.empty()) kept["awaits"] = change.awaits;
        changes.push_back(std::move(kept));
    }
    const Json text = Json::Object{
        {"owner", owner_}, {"device", device_}, {"next", next_}, {"changes", changes}, {"record", record_}};
    try {
        // It names the account, whose id is its only credential.
        WriteFileAtomic(file_, text.Dump(), FileAccess::OwnerOnly);
    } catch (const FileError& error) {
        LogUtil::LogErrorFormat("[Outbox]{0}", error.what());
    }
}

}  // namespace tarvexo
