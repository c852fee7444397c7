/*
 * Holds the live player record and the balances, and carries their changes to the server through
 * an OutboxSender. A setter changes its field and lists the key; KeepQueuedKeys then hands the
 * key's current value to the outbox, and OnAutoDelaySave has the waiting keys sent as a batch.
 * Credit and spec coin changes go through Post instead, and the server's answers come back through
 * the sender to correct the record. Init must run first, since it makes the sender that the other
 * methods use. Until InitPreferences has taken the login's record, no record key reaches the
 * outbox.
 */
#include "game/app/prefs/preferences_mgr.h"

#include <algorithm>

#include "framework/core/config/base_vo.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/res/path_util.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/login_messages.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/session_messages.h"
#include "game/app/session/info_model.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

#define TARVEXO_KEY(key, ...) PreferencesMsg::key,
#define TARVEXO_TYPED_KEY(Type, key, ...) TARVEXO_KEY(key)
// Each field expands to its key and a comma, with the type, name and default swallowed by the
// macros, so the array follows the field list without upkeep here.
constexpr const char* kKeys[] = {TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_TYPED_KEY, TARVEXO_TYPED_KEY, TARVEXO_KEY)};
#undef TARVEXO_TYPED_KEY
#undef TARVEXO_KEY

// A field that cannot be null needs no mark. For a Nullable one the more specialised overload
// below is chosen.
template <class T>
void MarkStored(T& /*field*/) {}
template <class T>
void MarkStored(Nullable<T>& field) {
    field.isNull = false;
}

constexpr const char* kOutboxFile = "Data/Outbox.json";

using VersionMap = std::map<std::string, std::string>;

// Guards Preferences::Field, which throws for a key that the record lacks. Keys that come from the
// server or the outbox file are tested here first.
bool IsKey(std::string_view key) {
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

}  // namespace

PreferencesMgr::PreferencesMgr() = default;
PreferencesMgr::~PreferencesMgr() = default;

void PreferencesMgr::Init() {
    sender = std::make_unique<OutboxSender>(std::filesystem::path(PathUtil::RawDataPath()) / kOutboxFile);
    WSNetDispatcher& server = WSNetDispatcher::Instance();
    Listen(server, S2C_info::kName, {this, &PreferencesMgr::OnInfoResp});
    Listen(server, S2C_update_credit::kName, {this, &PreferencesMgr::OnCreditUpdate});
    Listen(server, S2C_update_spec_coin::kName, {this, &PreferencesMgr::TakeAnswer});
    Listen(server, S2C_preferences::kName, {this, &PreferencesMgr::TakeRecordAnswer});
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Login_ReloginSucceed, {this, &PreferencesMgr::OnLoggedIn});
    // This answer does not go to the sender, because SaveUSD sends its request directly and the
    // outbox holds nothing for it.
    Listen(server, S2C_update_usd::kName, {this, &PreferencesMgr::OnUSDUpdate});
    for (const MsgId key : {AppMsg::KeyCode_Home, AppMsg::KeyCode_Escape}) {
        Listen(AppDispatcher::Instance(), key, {this, &PreferencesMgr::OnClickKeyCode});
    }
}

void PreferencesMgr::StartUp() {
    autoDelaySaveTimer =
        TimerUtil::GlobalTimer().AddLoopTimer(AutoDelaySaveTimeInterval, {this, &PreferencesMgr::OnAutoDelaySave});
    sender->StartUp();
}

// What waits, and every batch that the server has not answered, stays in the outbox for the next run.
void PreferencesMgr::DisposeBefore() {
    // The batch comes before the flush, so that the latest values are in the outbox when it is
    // written.
    OnAutoDelaySave();
    sender->Flush();
}

void PreferencesMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    // Null when StartUp never ran.
    if (autoDelaySaveTimer) autoDelaySaveTimer->Dispose();
    sender->Dispose();
}

void PreferencesMgr::InitPreferences() {
    const S2C_reg_login_data& login = LoginModel::Instance().loginData.value();
    USD = login.basic ? login.basic->USD : 0;
    credit = login.basic ? login.basic->credit : 0;
    // If this throws, isRecordTaken is not set, so defaults cannot be queued as though they were
    // the player's values.
    preferences = Preferences::Read(login.preferences);
    // What was written before the record arrived was written over defaults and must not reach the server.
    autoDelaySaveList.clear();
    sender->SetOwner(login.uid);
    // What an earlier run wrote and the server has not stored yet shows over its copy, unless the server holds newer.
    Json record = login.preferences.IsObject() ? login.preferences : Json(Json::Object{});
    bool isOwn = false;
    // For example, with level 4 from the server and an unsent level 5 that Reconcile returns,
    // record["level"] becomes 5 and the record is read again below. Unknown keys and equal values
    // cause no second reading.
    for (const auto& [key, value] : sender->Reconcile(record, login.versions.value_or(VersionMap{}))) {
        if (!IsKey(key) || preferences.Field(key) == value) continue;
        record[key] = value;
        isOwn = true;
    }
    try {
        // Read builds a whole new record before the assignment, so a failure leaves the server's
        // copy from above in place.
        if (isOwn) preferences = Preferences::Read(record);
    } catch (const std::exception& error) {
        LogUtil::LogWarningFormat("[PreferencesMgr]Unsent record keys unreadable: {0}", error.what());
    }
    // Set once the record is complete, since KeepQueuedKeys starts to work from here, and before
    // OnLoggedIn, which does nothing without it.
    isRecordTaken = true;
    sender->Open();
    // A relogin shows what the server stored of the writes whose answers a dying link lost.
    const auto reconcile = [this, uid = login.uid](const S2C_reg_login& reply) {
        if (reply.HasError() || reply.data.uid != uid) return;
        // Keys still listed go into the outbox first, so that Reconcile weighs them against the
        // server's copy.
        KeepQueuedKeys();
        ShowServerValues(sender->Reconcile(reply.data.preferences, reply.data.versions.value_or(VersionMap{})));
    };
    Listen(WSNetDispatcher::Instance(), S2C_reg_login::kName, {this, reconcile});
    // Sent before OnLoggedIn, so that what listeners write during it can go into the batch made
    // there.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Preferences_Inited);
    OnLoggedIn();
}

// Runs at the end of InitPreferences and after each successful relogin. Earlier changes are sent
// again before a new batch is made.
void PreferencesMgr::OnLoggedIn() {
    if (!isRecordTaken) return;
    sender->OnLoggedIn();
    OnAutoDelaySave();
}

void PreferencesMgr::TakeAnswer(const BaseS2CJsonProto& message) {
    ShowServerValues(sender->TakeAnswer(message));
}

void PreferencesMgr::TakeRecordAnswer(const BaseS2CJsonProto& message) {
    ShowServerValues(sender->TakeRecordAnswer(message));
}

// Rare: only a stale copy, or another device, meets a key that the server holds newer.
void PreferencesMgr::ShowServerValues(const Json::Object& values) {
    Json record = Json::Object{};
    bool isChanged = false;
    for (const auto& [key, value] : values) {
        if (!IsKey(key) || preferences.Field(key) == value) continue;
        record[key] = value;
        isChanged = true;
    }
    if (!isChanged) return;
    // Read gives an absent key its default, so the fields that the server did not name are copied
    // from the live record. With only level in `values`, coin would otherwise fall back to 0.
    for (const char* key : kKeys) {
        if (!record.Contains(key)) record[key] = preferences.Field(key);
    }
    try {
        // Assigned directly instead of through the setters, so the server's own values are not
        // queued to be sent back.
        preferences = Preferences::Read(record);
    } catch (const std::exception& error) {
        LogUtil::LogWarningFormat("[PreferencesMgr]The server's record keys unreadable: {0}", error.what());
    }
}

bool PreferencesMgr::Post(const char* type, Json data, bool isSpend) {
    return sender->Post(type, std::move(data), isSpend);
}

PreferencesMgr::Claim::Claim() {
    Instance().sender->BeginClaim();
}

// The sender keeps a pointer to `keptInto`, which must therefore outlive the claim.
PreferencesMgr::Claim::Claim(ReservedChanges& keptInto) {
    Instance().sender->BeginClaim(&keptInto);
}

// Claims may nest. The keys written in them gather in claimKeys and are queued again here, because
// a collection may have changed after its Save call.
PreferencesMgr::Claim::~Claim() {
    PreferencesMgr& prefs = Instance();
    prefs.KeepQueuedKeys();
    // As they stand now, collections changed in place included.
    if (prefs.isRecordTaken) {
        for (const std::string& key : prefs.claimKeys) prefs.sender->Queue(key, prefs.preferences.Field(key));
    }
    // False for an inner claim, whose keys stay in claimKeys until the outermost one ends.
    if (!prefs.sender->EndClaim(prefs.claimKeys)) return;
    prefs.claimKeys.clear();
    // Makes the batch that OnAutoDelaySave put off during the claim. It has to follow EndClaim, or
    // it would be put off again.
    if (std::exchange(prefs.isBatchDue, false)) prefs.OnAutoDelaySave();
    prefs.sender->Send();
}

// Keeps the reservation that was set before and puts it back on destruction, so scopes can nest if
// they end in reverse order.
PreferencesMgr::Reserving::Reserving(ReservedChanges& into, std::string id, std::string awaits)
    : outer(Instance().sender->Reserving({&into, std::move(id), std::move(awaits)})) {}

PreferencesMgr::Reserving::~Reserving() {
    Instance().sender->Reserving(std::move(outer));
}

PreferencesMgr::Releasing::Releasing(ReservedChanges& ticket) : outer(Instance().sender->Releasing(&ticket)) {}

PreferencesMgr::Releasing::~Releasing() {
    OutboxSender& sender = *Instance().sender;
    // The inner call restores the outer ticket and returns this scope's own, which is then
    // released. The restoring is done before Release runs.
    sender.Release(*sender.Releasing(outer));
}

void PreferencesMgr::Release(ReservedChanges& ticket) {
    sender->Release(ticket);
}

void PreferencesMgr::Drop(ReservedChanges& ticket) {
    sender->Drop(ticket);
}

void PreferencesMgr::Settle(const ReservedChanges& ticket) {
    sender->Settle(ticket);
}

ReservedChanges PreferencesMgr::Awaiting(const std::string& what) const {
    return sender->Awaiting(what);
}

// Takes each value as it is now, not as it was when the key was listed. Before the record is taken
// the list is left alone, and InitPreferences clears it.
void PreferencesMgr::KeepQueuedKeys() {
    if (!isRecordTaken) return;
    for (const std::string_view key : std::exchange(autoDelaySaveList, {})) {
        sender->Queue(std::string(key), preferences.Field(key));
    }
}

// An equal value causes no upload and no event. Otherwise the key is listed first, the dispatcher
// changes the field, and the new value then goes to the outbox.
template <class T>
void PreferencesMgr::Write(const char* key, T& field, T value) {
    if (field == value) return;
    Queue(key);
    PreferencesDispatcher<T>::Instance().Change(key, field, std::move(value));
    KeepQueuedKeys();
}

// Going from null to empty is a change too. Setting a null email to "" makes the inner Write
// return early, as "" equals "", so the key is queued here and kept by the last line.
template <class T>
void PreferencesMgr::Write(const char* key, Nullable<T>& field, T value) {
    if (field.isNull) Queue(key);
    field.isNull = false;
    Write(key, field.value, std::move(value));
    KeepQueuedKeys();
}

// The field holds text while listeners get a BigInteger, so the old number is parsed into a local
// for Write to compare and change. The text is replaced first because Write's KeepQueuedKeys reads
// the field: going from "100" to 250, it must find "250".
void PreferencesMgr::WriteBigNumber(const char* key, std::string& field, const BigInteger& value) {
    BigInteger number(field);
    field = value.ToString();
    Write(key, number, value);
}

// There is no old value to compare with, since the collection may have been changed in place, so
// each call queues the key and tells the listeners.
void PreferencesMgr::SaveCollection(const char* key) {
    Queue(key);
    KeepQueuedKeys();
    PreferencesDispatcher<PreferencesObject>::Instance().Dispatch(key);
}

#define TARVEXO_VALUE(Type, key, Name, initial)                        \
    void PreferencesMgr::Set##Name(PlainOf<Type> value) {              \
        Write(PreferencesMsg::key, preferences.key, std::move(value)); \
    }
// Set replaces the whole collection; code that edits it in place calls Save afterwards. MarkStored
// comes before SaveCollection, so that the queued value is no longer null.
#define TARVEXO_COLLECTION(Type, key, Name)                     \
    void PreferencesMgr::Set##Name(PlainOf<Type> replacement) { \
        Plain(preferences.key) = std::move(replacement);        \
        Save##Name();                                           \
    }                                                           \
    void PreferencesMgr::Save##Name() {                         \
        MarkStored(preferences.key);                            \
        SaveCollection(PreferencesMsg::key);                    \
    }
#define TARVEXO_BIG_NUMBER(key, Name)                                \
    BigInteger PreferencesMgr::Name() const {                        \
        return BigInteger(preferences.key);                          \
    }                                                                \
    void PreferencesMgr::Set##Name(const BigInteger& value) {        \
        WriteBigNumber(PreferencesMsg::key, preferences.key, value); \
    }
TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_VALUE, TARVEXO_COLLECTION, TARVEXO_BIG_NUMBER)
#undef TARVEXO_VALUE
#undef TARVEXO_COLLECTION
#undef TARVEXO_BIG_NUMBER

void PreferencesMgr::Queue(std::string_view key) {
    // The list holds views, so a key must point to lasting text, as the PreferencesMsg constants
    // do. claimKeys holds copies.
    if (std::ranges::find(autoDelaySaveList, key) == autoDelaySaveList.end()) autoDelaySaveList.push_back(key);
    if (sender->IsInClaim() && std::ranges::find(claimKeys, key) == claimKeys.end()) claimKeys.emplace_back(key);
}

void PreferencesMgr::OnAutoDelaySave() {
    if (sender->IsInClaim()) {
        // A claim's keys must not leave before it ends, so the batch is only noted here and ~Claim
        // makes it.
        isBatchDue = true;
        return;
    }
    if (!isRecordTaken) return;
    KeepQueuedKeys();
    // As they stand when the batch is made, collections changed in place included.
    for (const auto& [key, write] : Outbox::KeyWrites(PendingChanges().Writes().queued)) {
        // A waiting key that this record does not have keeps the value it was queued with.
        if (IsKey(key)) sender->Queue(key, preferences.Field(key));
    }
    sender->SendRecord();
}

// For a VO named Shop with index 3 and the field price, this gives ["Shop", 3, "price"], and
// GetConfigFrom gives "Shop_3_price".
Json PreferencesMgr::GetConfigPos(const BaseVO& vo, const std::string& fieldName) {
    return Json::Array{vo.VOName(), vo.index, fieldName};
}

std::string PreferencesMgr::GetConfigFrom(const BaseVO& vo, const std::string& fieldName) {
    return Format("{0}_{1}_{2}", vo.VOName(), vo.index, fieldName);
}

bool PreferencesMgr::SaveCredit(int change, const BaseVO& vo, const std::string& fieldName) {
    const C2S_update_credit_data data{
        .change = change, .from = GetConfigFrom(vo, fieldName), .conf_pos = GetConfigPos(vo, fieldName)};
    // A negative change is a spend: -50 passes true, 50 and 0 pass false.
    return Post(C2S_update_credit::kName, ToJson(data), change < 0);
}

bool PreferencesMgr::SavePPSpecCoin(float change, const BaseVO& vo, const std::string& fieldName) {
    C2S_update_spec_coin_data data;
    data.change = change;
    data.from = GetConfigFrom(vo, fieldName);
    data.conf_pos = GetConfigPos(vo, fieldName);
    return SaveSpecCoin(std::move(data));
}

bool PreferencesMgr::SaveSpecCoin(C2S_update_spec_coin_data change) {
    const bool isSpend = change.change < 0;
    return Post(C2S_update_spec_coin::kName, ToJson(change), isSpend);
}

// Sent at once and not through Post, so the outbox does not keep it and a claim does not hold it
// back. The result is that of Send.
bool PreferencesMgr::SaveUSD(float change, const BaseVO& vo, const std::string& fieldName, const BaseVO& limitVo,
                             const std::string& limitFieldName) {
    return C2S_update_usd({.change = change,
                           .from = GetConfigFrom(vo, fieldName),
                           .conf_pos = GetConfigPos(vo, fieldName),
                           .day_limit_conf_pos = GetConfigPos(limitVo, limitFieldName)})
        .Send();
}

// Names no config field: `from` is the bare VO name and the position is null.
bool PreferencesMgr::UnsafeSaveCredit(int change, const BaseVO& vo) {
    const C2S_update_credit_data data{.change = change, .from = std::string(vo.VOName()), .conf_pos = nullptr};
    return Post(C2S_update_credit::kName, ToJson(data), change < 0);
}

void PreferencesMgr::UpdateCredit(int value) {
    credit = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateCredit);
}

// Both copies of the balance are set before the event, so that listeners read the same number from
// either.
void PreferencesMgr::UpdateUSD(double value) {
    USD = value;
    InfoModel::Instance().EditBasic().USD = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateUSD);
}

void PreferencesMgr::UpdateCASH_P(float value) {
    InfoModel::Instance().EditSpecCoin().CASH_P = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateCASH_P);
}

void PreferencesMgr::OnInfoResp(const S2C_info& message) {
    if (message.HasError() || !message.data.basic) return;
    // A balance that the server leaves out decodes as zero, so only the text can tell.
    const Json text = Json::Parse(message.GetJson());
    const Json& sent = text["data"]["basic"];
    // A reply that holds just credit 40 updates the credit and leaves USD as it was, instead of
    // showing 0.
    if (sent.Contains("USD")) UpdateUSD(message.data.basic->USD);
    if (sent.Contains("credit")) UpdateCredit(message.data.basic->credit);
}

void PreferencesMgr::OnCreditUpdate(const S2C_update_credit& message) {
    // The sender sees the answer even when it is an error, since a refused change has to leave the
    // outbox too. The balance is taken only from a success.
    TakeAnswer(message);
    if (!message.HasError()) UpdateCredit(message.data.credit);
}

void PreferencesMgr::OnUSDUpdate(const S2C_update_usd& message) {
    if (!message.HasError()) UpdateUSD(message.data.usd);
}

}  // namespace tarvexo
