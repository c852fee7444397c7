#include "server/handlers/session.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/protocol/records/answer_records.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/protocol/records/session_records.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"
#include "server/handlers/order.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

// Presence is only needed to the day, so most heartbeats write nothing.
constexpr Timestamp kPresenceStep = 5 * kMinute;

constexpr std::size_t kMaxKeyBytes = 64;
constexpr int kMaxCounters = 256;
constexpr std::size_t kMaxReminders = 64;
constexpr std::size_t kMaxReminderBytes = 2 << 10;
constexpr std::size_t kMaxReportBytes = 16 << 10;

constexpr const char* kDailyCounter = "daily";
constexpr const char* kTooManyKeys = "Record has too many keys";
constexpr const char* kTooLarge = "Record too large";
constexpr const char* kTooDeep = "Record nested too deeply";
// "$" begins the members of a batch that are no record keys.
constexpr const char* kInvalidKey = "Invalid key";

// A part of a value past the depth to which a request is built (Router::kMemberDepth) is kept as its text, and is
// deeper than any record value may be.
int DepthOf(const Json& value) {
    if (value.IsSerialised()) return kMaxRecordDepth + 1;
    int deepest = 0;
    if (value.IsArray()) {
        for (const Json& item : value.AsArray()) deepest = std::max(deepest, DepthOf(item));
    } else if (value.IsObject()) {
        for (const auto& [key, item] : value.AsObject()) deepest = std::max(deepest, DepthOf(item));
    } else {
        return 0;
    }
    return deepest + 1;
}

// Whether JSON text, which the reading has checked already, nests deeper than `most`: its texts are passed over, and
// only the brackets between them count.
bool NestsDeeperThan(std::string_view json, int most) {
    int depth = 0;
    for (std::size_t at = 0; at < json.size(); ++at) {
        switch (json[at]) {
            case '"':
                for (++at; json[at] != '"'; ++at) at += json[at] == '\\' ? 1 : 0;
                break;
            case '[':
            case '{':
                if (++depth > most) return true;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

// A batch's values come as their text (ReadBatch), which is checked for depth without being built.
bool IsTooDeep(const Json& value) {
    if (value.IsSerialised()) return NestsDeeperThan(value.Dump(), kMaxRecordDepth);
    return DepthOf(value) > kMaxRecordDepth;
}

// A batch's values are stored as their text, so they are never built; what says what the batch is, is.
void ReadBatch(Json& changes) {
    if (changes.Contains(RecordBatch::kMember)) Router::Build(changes[RecordBatch::kMember]);
}

void Heartbeat(Request& request) {
    if (request.now - request.player.lastSeenAt >= kPresenceStep) request.player.lastSeenAt = request.now;
    request.Reply(S2C_heartbeat_data{static_cast<int>(request.now)});

    // The switch can be changed in the database, by someone who cannot reach this connection.
    const bool giftSwitch = request.GiftSwitchOf(request.player);
    if (request.session.started && request.session.toldGiftSwitch != giftSwitch) {
        request.session.toldGiftSwitch = giftSwitch;
        PushStanding(request, request.player);
    }
}

// A batch of an earlier version, without RecordBatch::kMember: stored over any version, keeping none, and refused whole
// for any key's fault, as it always was.
void SaveUnversionedBatch(Request& request, const Json& changes) {
    const ServerLimits& limits = request.settings.limits;
    for (const auto& [key, value] : changes.AsObject()) {
        RequireShort(key, kMaxKeyBytes);
        Require(!key.starts_with('$'), kInvalidKey);
        Require(!IsTooDeep(value), kTooDeep);
        request.store.SetRecordValue(request.player.id, key, value);
    }
    Require(request.store.RecordKeys(request.player.id) <= limits.recordKeys, kTooManyKeys);
    Require(request.store.RecordBytes(request.player.id) <= limits.recordBytes, kTooLarge);
    if (const Json* book = changes.Find(kOrderBookKey)) NoteOrderBook(request, *book);
}

void SavePreferences(Request& request, const Json& changes) {
    const Json* member = changes.Find(RecordBatch::kMember);
    // Before any work, so that a request of many keys costs no more than reading it.
    Require(changes.Size() - (member ? 1 : 0) <= request.settings.limits.recordKeys, kTooManyKeys);
    if (!member) return SaveUnversionedBatch(request, changes);

    RecordBatch batch;
    try {
        FromJson(*member, batch);
    } catch (const JsonError&) {
        throw Refusal(Router::kMalformed);
    }
    Require(!batch.id.empty(), "Invalid id");
    RequireShort(batch.id, Answer::kMaxIdBytes);
    RecordWriter writer(request, batch.id);
    const std::vector<std::string> merging = batch.merge.value_or(std::vector<std::string>{});
    for (const auto& [key, value] : changes.AsObject()) {
        if (&value == member) continue;
        const auto base = batch.bases.find(key);
        const bool stored = writer.Write(key, value, base == batch.bases.end() ? "" : base->second,
                                         std::ranges::find(merging, key) != merging.end());
        if (stored && key == kOrderBookKey) NoteOrderBook(request, value);
    }
    request.Reply(S2C_preferences_data{batch.id, writer.States()});
}

// Keeps a client's counters apart from those by which the server enforces its own limits.
std::string ClientCounter(const std::string& name) {
    RequireShort(name, kMaxKeyBytes);
    return "client/" + name;
}

std::optional<Day> CounterDay(const Request& request, const std::string& type) {
    return type == kDailyCounter ? std::optional(request.today) : std::nullopt;
}

void GetCounter(Request& request, const C2S_get_counter_data& data) {
    const std::int64_t count =
        request.store.Counter(request.player.id, ClientCounter(data.name), CounterDay(request, data.type));
    request.Reply(S2C_get_counter_data{
        data.name, static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()))});
    if (data.name == kGiftCardCounter) DeliverMissedOrders(request);
}

void AddCounter(Request& request, const C2S_add_counter_data& data) {
    Require(data.cnt >= 0, "Invalid amount");
    const int before = request.store.CounterCount(request.player.id);
    request.store.AddToCounter(request.player.id, ClientCounter(data.name), CounterDay(request, data.type), data.cnt);
    Require(request.store.CounterCount(request.player.id) <= std::max(before, kMaxCounters), "Too many counters");
}

// The reminder and advertising records belong to the client's framework, which the server does not depend on.
struct PushData {
    std::string type;
    std::string content;
    std::string title;
    int start = 0;
    int end = 0;
    int interval = 0;
};
TARVEXO_RECORD(PushData, (), (type, content, title, start, end, interval))

struct ClearPushData {
    std::vector<std::string> types;
};
TARVEXO_RECORD(ClearPushData, (), (types))

struct AdwordsData {
    std::string referrer;
};
TARVEXO_RECORD(AdwordsData, (), (referrer))

void SetReminder(Request& request, const PushData& data) {
    RequireShort(data.type, kMaxKeyBytes);
    RequireShort(data.title + data.content, kMaxReminderBytes);
    request.store.SetReminder(request.player.id,
                              {data.type, data.title, data.content, data.start, data.end, data.interval});
    Require(request.store.Reminders(request.player.id).size() <= kMaxReminders, "Too many reminders");
}

void ClearReminders(Request& request, const ClearPushData& data) {
    for (const std::string& type : data.types) request.store.ClearReminder(request.player.id, type);
}

void Report(Request& request, const char* kind, const Json& data) {
    std::string json = data.Dump();
    RequireShort(json, kMaxReportBytes);
    request.store.Add(ReportedEvent{0, request.player.id, request.now, kind, std::move(json)});
}

void ReportReferrer(Request& request, const AdwordsData& data) {
    RequireShort(data.referrer, kMaxReminderBytes);
    request.session.referrer = data.referrer;
    RecordReferrer(request);
}

void ReportAdEvent(Request& request, const Json& data) {
    Report(request, WSNetMsg::C2S_ad_event, data);
}

void ReportStatus(Request& request, const C2S_user_status_data& data) {
    Report(request, WSNetMsg::C2S_user_status, ToJson(data));
}

void ReportEvents(Request& request, const C2S_user_event_data& data) {
    Report(request, WSNetMsg::C2S_user_event, ToJson(data));
}

}  // namespace

RecordWriter::RecordWriter(Request& request, std::string id) : request_(request), id_(std::move(id)) {}

bool RecordWriter::Write(const std::string& key, const Json& value, const std::string& base, bool merge) {
    const Store::RecordKey stored = request_.store.FindRecordKey(request_.player.id, key);
    RecordKeyState& state = states_[key];
    // The server's value is read only for an answer that carries it.
    const auto unchanged = [&](std::optional<std::string> fault) {
        state = RecordStateOf(request_, stored, id_);
        state.refused = std::move(fault);
        return false;
    };
    if (stored.version == id_) return unchanged(std::nullopt);  // stored by this very write before
    std::optional<std::string> fault = FaultOf(key, value);
    const bool isStale = stored.version != base;
    if (!fault && isStale && !merge) return unchanged(std::nullopt);
    // A claim set is small and checked for depth above, so both sides are read whole to be merged.
    const auto whole = [](const Json& json) {
        return json.IsSerialised() ? Json::TryParse(json.Dump()).value_or(Json()) : json;
    };
    std::optional<Json> merged;
    if (!fault && isStale) {
        merged = RecordWrite::Merged(stored.json.empty() ? Json() : Json::TryParse(stored.json).value_or(Json()),
                                     whole(value));
    }
    const Json& written = merged ? *merged : value;
    const std::string json = written.Dump();
    if (!fault) fault = BoundOf(stored, key.size() + json.size());
    if (fault) return unchanged(std::move(fault));
    request_.store.SetRecordValue(request_.player.id, key, written, id_);
    state = {.version = id_};
    // The merged set is not the write's own, so the answer carries it, within what the account may read.
    if (merged) {
        if (MayReadRecord(request_, json.size())) {
            state.value = std::move(merged);
        } else {
            state.withheld.emplace(true);
        }
    }
    return true;
}

std::optional<std::string> RecordWriter::FaultOf(const std::string& key, const Json& value) {
    if (key.size() > kMaxKeyBytes) return "Key too long";
    if (key.starts_with('$')) return kInvalidKey;
    if (IsTooDeep(value)) return kTooDeep;
    return std::nullopt;
}

// A key that would take the record past a bound is refused, unless it takes no more than it had: a record stored
// before the bounds may be far beyond them.
std::optional<std::string> RecordWriter::BoundOf(const Store::RecordKey& stored, std::size_t bytes) {
    const ServerLimits& limits = request_.settings.limits;
    if (!size_) {
        size_.emplace(request_.store.RecordKeys(request_.player.id), request_.store.RecordBytes(request_.player.id));
    }
    auto& [keys, total] = *size_;
    const bool isNew = stored.json.empty();
    const std::size_t before = isNew ? 0 : stored.name.size() + stored.json.size();
    if (isNew && keys + 1 > limits.recordKeys) return kTooManyKeys;
    if (bytes > before && total - before + bytes > limits.recordBytes) return kTooLarge;
    keys += isNew ? 1 : 0;
    total = total - before + bytes;
    return std::nullopt;
}

bool MayReadRecord(Request& request, std::size_t bytes) {
    const ServerLimits& limits = request.settings.limits;
    return request.allowances.MayRead(
        std::to_string(request.player.id), request.session.peer, request.now / kMinute,
        static_cast<std::int64_t>(bytes),
        {.perAccount = static_cast<std::int64_t>(limits.loginRecordBytesPerMinute),
         .perAddress = static_cast<std::int64_t>(limits.loginRecordBytesPerAddressAndMinute)});
}

Json StoredValue(Request& request, const Store::RecordKey& stored) {
    if (Json::IsValid(stored.json, kMaxRecordDepth)) return Json::Serialised(stored.json);
    request.faults.push_back("the record key " + Json(stored.name).Dump() + " of account " +
                             std::to_string(request.player.id) + " does not hold JSON; sent as null");
    return Json();
}

RecordKeyState RecordStateOf(Request& request, const Store::RecordKey& stored, const std::string& id) {
    RecordKeyState state{.version = stored.version};
    if (stored.version == id) return state;
    if (stored.json.empty()) {
        state.value = Json();
    } else if (MayReadRecord(request, stored.json.size())) {
        state.value = StoredValue(request, stored);
    } else {
        state.withheld.emplace(true);
    }
    return state;
}

void RecordReferrer(Request& request) {
    if (request.session.account == 0 || request.session.referrer.empty()) return;
    Report(request, WSNetMsg::C2S_adwords, ToJson(AdwordsData{std::exchange(request.session.referrer, {})}));
}

void AddSessionHandlers(Router& router) {
    router.Answer(WSNetMsg::C2S_heartbeat, &Heartbeat);
    // Answered only when it is a batch that names itself (RecordBatch).
    router.Answer(WSNetMsg::C2S_preferences, &SavePreferences, Access::LoggedIn, &ReadBatch);
    router.Answer(WSNetMsg::C2S_get_counter, &GetCounter);
    router.Accept(WSNetMsg::C2S_add_counter, &AddCounter);
    router.Accept(WSNetMsg::C2S_push, &SetReminder);
    router.Accept(WSNetMsg::C2S_clear_push, &ClearReminders);
    router.Accept(WSNetMsg::C2S_adwords, &ReportReferrer, Access::Anyone);
    router.Accept(WSNetMsg::C2S_ad_event, &ReportAdEvent);
    router.Accept(WSNetMsg::C2S_user_status, &ReportStatus);
    router.Accept(WSNetMsg::C2S_user_event, &ReportEvents);
}

}  // namespace tarvexo::server
