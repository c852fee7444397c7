#include "game/app/prefs/outbox_sender.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/debug/log_util.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/app_global.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/channel/channel.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/session_messages.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr const char* kCannotSave = "Cannot save: check the free space";

// The lowest place of each stream that the owner's changes hold, reserved ones included: the server closes every
// place below it (C2S_update_credit_data::floor).
std::map<std::string, std::int64_t, std::less<>> FloorsOf(const Outbox& outbox) {
    std::map<std::string, std::int64_t, std::less<>> floors;
    for (const Outbox::Change& change : outbox.Changes()) {
        if (!outbox.IsOwners(change) || !Outbox::IsStreamId(change.id)) continue;
        const size_t dash = change.id.find('-');
        const std::int64_t place = std::stoll(change.id.substr(dash + 1));
        const auto [at, isNew] = floors.try_emplace(change.id.substr(0, dash), place);
        if (!isNew) at->second = std::min(at->second, place);
    }
    return floors;
}

// The outbox let in only changes that decode into their requests.
bool SendChange(const Outbox::Change& change, const std::map<std::string, std::int64_t, std::less<>>& floors) {
    Omittable<std::int64_t> floor;
    if (Outbox::IsStreamId(change.id)) {
        const auto found = floors.find(std::string_view(change.id).substr(0, change.id.find('-')));
        if (found != floors.end()) floor.emplace(found->second);
    }
    if (change.type == C2S_update_credit::kName) {
        C2S_update_credit request;
        request.data = FromJson<C2S_update_credit_data>(change.data);
        request.data.floor = floor;
        return request.Send();
    }
    C2S_update_spec_coin request;
    request.data = FromJson<C2S_update_spec_coin_data>(change.data);
    request.data.floor = floor;
    return request.Send();
}

// The one place where a batch becomes its request: each key's value, and its RecordBatch.
C2S_preferences BatchRequest(const Outbox::Batch& batch) {
    C2S_preferences request;
    Json::Object bases;
    Json::Array merge;
    for (const auto& [key, write] : batch.writes) {
        request.data[key] = write.value;
        bases[key] = write.base;
        if (Outbox::MergesWrites(key)) merge.push_back(key);
    }
    request.data[RecordBatch::kMember] = Json::Object{{"id", batch.id}, {"bases", std::move(bases)}};
    if (!merge.empty()) request.data[RecordBatch::kMember]["merge"] = std::move(merge);
    return request;
}

// The data of an answer that names the id of what it answers, and that id.
struct NamedAnswer {
    Json data;
    std::string id;
};

std::optional<NamedAnswer> NamedIn(const BaseS2CJsonProto& answer) {
    Json text = Json::TryParse(answer.GetJson()).value_or(Json());
    if (!text["data"]["id"].IsString()) return std::nullopt;
    std::string id = text["data"]["id"].AsString();
    return NamedAnswer{std::move(text["data"]), std::move(id)};
}

bool AsksToRetry(const Json& data) {
    const Json& retry = data[Answer::kRetryKey];
    return retry.IsBool() && retry.AsBool();
}

}  // namespace

bool OutboxSender::CanSend() {
    return AppGlobal::IsLoginSucceed && WSNetMgr::Instance().IsConnected() && NetConst::IsNetAvailable;
}

OutboxSender::OutboxSender(std::filesystem::path file) : outbox(std::move(file)) {}

OutboxSender::~OutboxSender() = default;

void OutboxSender::StartUp() {
    writeTimer = TimerUtil::GlobalTimer().AddLoopTimer(kWriteInterval, {this, &OutboxSender::FlushOutbox});
}

void OutboxSender::Dispose() {
    if (writeTimer) writeTimer->Dispose();
    if (retryTimer) retryTimer->Dispose();
}

void OutboxSender::FlushOutbox() {
    outbox.Flush();
    TellIfUnsaved();
}

void OutboxSender::Flush() {
    outbox.Flush();
}

void OutboxSender::TellIfUnsaved() {
    if (!outbox.WriteFailed()) {
        hasToldUnsaved = false;
        return;
    }
    // Once for each spell of failures: the changes still leave from memory, and the write is tried again.
    if (std::exchange(hasToldUnsaved, true)) return;
    Channel::Current().toast(kCannotSave);
}

void OutboxSender::Open() {
    isOpen = true;
    for (const Outbox::Change& change : std::vector(outbox.Changes())) {
        if (!change.isReserved || !change.awaits.empty()) continue;
        LogUtil::LogFormat("[OutboxSender]Released {0} {1}, reserved by an earlier run", change.type, change.id);
        outbox.Unreserve(change.id, change.type);
    }
    for (const Outbox::Batch& batch : std::vector(outbox.Writes().batches)) {
        if (!batch.isReserved) continue;
        LogUtil::LogFormat("[OutboxSender]Released record batch {0}, reserved by an earlier run", batch.id);
        outbox.UnreserveBatch(batch.id);
    }
}

void OutboxSender::SetOwner(const std::string& uid) {
    outbox.SetOwner(uid);
}

void OutboxSender::SendRecord() {
    if (!isOpen || claimDepth > 0 || !CanSend()) return;
    if (outbox.MakeBatch()) TellIfUnsaved();
    Send();
}

bool OutboxSender::TakeReadDue() {
    for (const std::string& key : outbox.TakeGivenUp()) {
        // Once a run for each key: its later writes, as long, would only ask again for what the server holds.
        if (givenUpKeys.insert(key).second) isReadDue = true;
    }
    return std::exchange(isReadDue, false);
}

Json::Object OutboxSender::Reconcile(const Json& record, const std::map<std::string, std::string>& versions) {
    return outbox.Reconcile(record, versions);
}

void OutboxSender::OnLoggedIn() {
    sentSinceLogin.clear();
    retrying.clear();
    retryDue.clear();
    for (const Outbox::Change& change : std::vector(outbox.Changes())) {
        if (!outbox.IsOwners(change) || change.sends < kMaxSends) continue;
        LogUtil::LogWarningFormat("[OutboxSender]Dropped {0} {1}: no answer after {2} logins", change.type, change.id,
                                  change.sends);
        if (outbox.Close(change.id)) LogUtil::LogFormat("[OutboxSender]Closing the place of {0}", change.id);
    }
    for (const Outbox::Batch& batch : std::vector(outbox.Writes().batches)) {
        if (batch.sends < kMaxSends) continue;
        LogUtil::LogWarningFormat("[OutboxSender]Gave up record batch {0}: no answer after {1} logins", batch.id,
                                  batch.sends);
        outbox.GiveUpBatch(batch.id);
    }
    outbox.FitRequests();
    Send();
}

void OutboxSender::Send() {
    if (!isOpen || claimDepth > 0 || !CanSend()) return;
    const auto isDue = [this](const std::string& id) { return !sentSinceLogin.contains(id) || retryDue.contains(id); };
    const auto floors = FloorsOf(outbox);
    for (const Outbox::Batch& batch : std::vector(outbox.Writes().batches)) {
        if (batch.isReserved || !isDue(batch.id) || outbox.IsBlocked(batch)) continue;
        if (!BatchRequest(batch).Send()) return;
        retryDue.erase(batch.id);
        if (sentSinceLogin.insert(batch.id).second) outbox.CountBatchSend(batch.id);
    }
    for (const Outbox::Change& change : std::vector(outbox.Changes())) {
        if (change.isReserved || !outbox.IsOwners(change)) continue;
        if (!isDue(change.id) || outbox.IsBlocked(change)) continue;
        if (!SendChange(change, floors)) return;
        retryDue.erase(change.id);
        if (sentSinceLogin.insert(change.id).second) outbox.CountSend(change.id);
    }
}

void OutboxSender::SendAgain() {
    retryDue.merge(retrying);
    Send();
}

bool OutboxSender::IsForOwner(const std::string& id) const {
    const Outbox::Change* change = outbox.Find(id);
    return change && outbox.IsOwners(*change);
}

bool OutboxSender::TakeRetry(const BaseS2CJsonProto& answer, const std::string& id) {
    const Json text = Json::TryParse(answer.GetJson()).value_or(Json());
    if (!answer.HasError() || !AsksToRetry(text["data"])) return false;
    LogUtil::LogWarningFormat("[OutboxSender]{0} {1} not taken for now: {2}; sent again in {3} s", answer.type, id,
                              answer.err, kRetryWait);
    // Those that come during the wait leave with the first.
    if (retrying.empty()) {
        if (retryTimer) retryTimer->Dispose();
        retryTimer = TimerUtil::GlobalTimer().AddTimer(kRetryWait, {this, &OutboxSender::SendAgain});
    }
    retrying.insert(id);
    return true;
}

Json::Object OutboxSender::TakeKeyStates(const Json& states, const std::string& id) {
    Json::Object shown;
    if (!states.IsObject()) return shown;
    for (const auto& [key, state] : states.AsObject()) {
        if (!state["version"].IsString()) continue;
        if (state["refused"].IsString()) {
            LogUtil::LogWarningFormat("[OutboxSender]The server refused the record key {0} of {1}: {2}", key, id,
                                      state["refused"].AsString());
        }
        if (state["withheld"] == true) {
            if (outbox.TakeWithheld(key, id, state["version"].AsString())) {
                LogUtil::LogFormat("[OutboxSender]The server holds {0} newer than {1}, to be read at a login", key, id);
                isReadDue = true;
            }
            continue;
        }
        const Json* value = state.Find("value");
        if (std::optional<Json> server = outbox.TakeKeyState(key, id, state["version"].AsString(), value)) {
            LogUtil::LogFormat("[OutboxSender]The server holds {0} newer than {1}", key, id);
            shown[key] = std::move(*server);
        }
    }
    return shown;
}

Json::Object OutboxSender::TakeRecordAnswer(const BaseS2CJsonProto& answer) {
    const std::optional<NamedAnswer> named = NamedIn(answer);
    if (!named || !outbox.FindBatch(named->id)) return {};
    const auto& [data, id] = *named;
    // Nothing was stored or noted: it counts as no answer.
    if (TakeRetry(answer, id)) return {};
    if (answer.HasError()) {
        // Refused whole: nothing of it was stored, and the next writes of its keys are based on what it was based on.
        LogUtil::LogWarningFormat("[OutboxSender]Record batch {0} refused: {1}", id, answer.err);
        outbox.GiveUpBatch(id);
        Send();
        return {};
    }
    outbox.RemoveBatch(id);
    Json::Object shown = TakeKeyStates(data["keys"], id);
    Send();
    return shown;
}

Json::Object OutboxSender::TakeAnswer(const BaseS2CJsonProto& answer) {
    const std::optional<NamedAnswer> named = NamedIn(answer);
    if (!named || !IsForOwner(named->id)) return {};
    const auto& [data, id] = *named;
    // Not applied, and nothing noted: no answer at all.
    if (TakeRetry(answer, id)) return {};
    outbox.Remove(id);
    // The server holds a change under this id, whatever its form: this one, in another encoding, or one whose content
    // it knows otherwise. Sent again under another id, the same claim would be paid twice.
    if (answer.err == ChangeError::kIdTaken) {
        LogUtil::LogErrorFormat("[OutboxSender]{0} {1}: {2}; taken as applied", answer.type, id, answer.err);
    } else if (answer.err == ChangeError::kPlaceTooFar) {
        // Beyond the server's window above its stream's mark: it will never take it.
        LogUtil::LogErrorFormat("[OutboxSender]Dropped {0} {1}: {2}", answer.type, id, answer.err);
    } else if (answer.HasError()) {
        // The refusal still reaches the screens' own listeners, which show what they show for it.
        LogUtil::LogWarningFormat("[OutboxSender]{0} {1} refused: {2}", answer.type, id, answer.err);
    }
    Json::Object shown = TakeKeyStates(data[Answer::kMarksKey], id);
    // A write that waited for this one may leave now.
    Send();
    return shown;
}

bool OutboxSender::Post(const char* type, Json data, bool isSpend) {
    if (isSpend && !CanSend()) {
        LogUtil::LogFormat("[OutboxSender]Can't spend offline: {0}", type);
        return false;
    }
    if (reservation.into) {
        const std::string id =
            outbox.Reserve(type, std::move(data), std::exchange(reservation.id, {}), reservation.awaits).id;
        if (claimDepth > 0 && claimsChange.empty()) claimsChange = id;
        std::vector<std::string>& ids = reservation.into->ids;
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        TellIfUnsaved();
        // Taken, as any other change, though it leaves later.
        if (claimDepth > 0) {
            heldBack.push_back(Format("{0} {1}, reserved", type, id));
        } else {
            LogUtil::LogFormat("[OutboxSender]Kept {0} {1}, reserved", type, id);
        }
        return true;
    }
    if (releasing && !releasing->ids.empty()) {
        const std::string reserved = releasing->ids.front();
        releasing->ids.erase(releasing->ids.begin());
        const Outbox::Change* found = outbox.Find(reserved);
        // Gone or no longer reserved: it has left already, in place of this one.
        if (!found || !found->isReserved) return true;
        if (found->type == type) {
            outbox.Unreserve(reserved, type, std::move(data));
            if (claimDepth > 0 && claimsChange.empty()) claimsChange = reserved;
            LogUtil::LogFormat("[OutboxSender]Released {0} {1}", type, reserved);
            Send();
            return true;
        }
        LogUtil::LogWarningFormat("[OutboxSender]{0} does not match the reserved {1}", type, reserved);
    }
    const std::string id = outbox.Add(type, std::move(data)).id;
    TellIfUnsaved();
    if (claimDepth > 0) {
        if (claimsChange.empty()) claimsChange = id;
        heldBack.push_back(Format("{0} {1}", type, id));
        return true;
    }
    LogUtil::LogFormat("[OutboxSender]Kept {0} {1}", type, id);
    Send();
    return true;
}

void OutboxSender::BeginClaim(ReservedChanges* keptInto) {
    if (claimDepth++ == 0) outbox.Hold();
    if (!claimsKeys) claimsKeys = keptInto;
}

bool OutboxSender::EndClaim(const std::vector<std::string>& keysWritten) {
    if (--claimDepth > 0) return false;
    ReservedChanges* const keptInto = std::exchange(claimsKeys, nullptr);
    // Whatever becomes of the record's batches, the server holds the claim's marks exactly when it has applied it.
    if (const std::string change = std::exchange(claimsChange, {}); !change.empty() && !keysWritten.empty()) {
        outbox.Mark(change, keysWritten);
    } else if (keptInto && change.empty()) {
        // Its keys are its reward and their marks: they leave together, at the release, as one batch.
        if (const Outbox::Batch* batch = outbox.ReserveBatch(keysWritten)) {
            keptInto->ids.push_back(batch->id);
            heldBack.push_back(Format("record batch {0}, reserved", batch->id));
        }
    }
    outbox.Release();
    TellIfUnsaved();
    for (const std::string& change : std::exchange(heldBack, {})) {
        LogUtil::LogFormat("[OutboxSender]Kept {0}", change);
    }
    return true;
}

OutboxSender::Reservation OutboxSender::Reserving(Reservation inner) {
    return std::exchange(reservation, std::move(inner));
}

ReservedChanges* OutboxSender::Releasing(ReservedChanges* ticket) {
    return std::exchange(releasing, ticket);
}

void OutboxSender::Release(ReservedChanges& ticket) {
    for (const std::string& id : std::exchange(ticket.ids, {})) {
        if (outbox.UnreserveBatch(id)) LogUtil::LogFormat("[OutboxSender]Released record batch {0}", id);
        const Outbox::Change* found = outbox.Find(id);
        if (!found) continue;
        const std::string type = found->type;
        if (outbox.Unreserve(id, type)) LogUtil::LogFormat("[OutboxSender]Released {0} {1}", type, id);
    }
    Send();
}

void OutboxSender::Drop(ReservedChanges& ticket) {
    for (const std::string& id : std::exchange(ticket.ids, {})) {
        const Outbox::Change* found = outbox.Find(id);
        if (!found || !found->isReserved) continue;
        LogUtil::LogFormat("[OutboxSender]Dropped the reserved {0} {1}", found->type, id);
        if (outbox.Close(id)) LogUtil::LogFormat("[OutboxSender]Closing the place of {0}", id);
    }
    Send();
}

void OutboxSender::Settle(const ReservedChanges& ticket) {
    for (const std::string& id : ticket.ids) outbox.Settle(id);
}

ReservedChanges OutboxSender::Awaiting(const std::string& what) const {
    std::vector<std::string> ids;
    for (const Outbox::Change& change : outbox.Changes()) {
        // Another account's wait for its own login: only its server can tell whether they are due.
        if (change.isReserved && change.awaits == what && outbox.IsOwners(change)) ids.push_back(change.id);
    }
    return ReservedChanges(std::move(ids));
}

}  // namespace tarvexo
