#include "game/app/prefs/preferences_mgr.h"

#include <algorithm>

#include "framework/core/config/base_vo.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/app_global.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/res/path_util.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/prefs/outbox.h"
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
constexpr const char* kKeys[] = {TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_TYPED_KEY, TARVEXO_TYPED_KEY, TARVEXO_KEY)};
#undef TARVEXO_TYPED_KEY
#undef TARVEXO_KEY

template <class T>
void MarkStored(T& /*field*/) {}
template <class T>
void MarkStored(Nullable<T>& field) {
    field.isNull = false;
}

constexpr const char* kOutboxFile = "Data/Outbox.json";
constexpr const char* kCannotSave = "Cannot save: check the free space";

bool IsKey(std::string_view key) {
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

const char* KeyName(std::string_view key) {
    return *std::ranges::find(kKeys, key);
}

bool SendChange(const Outbox::Change& change) {
    if (change.type == C2S_update_credit::kName) {
        C2S_update_credit request;
        request.data = FromJson<C2S_update_credit_data>(change.data);
        return request.Send();
    }
    C2S_update_spec_coin request;
    request.data = FromJson<C2S_update_spec_coin_data>(change.data);
    return request.Send();
}

bool IsLoggedIn() {
    return AppGlobal::IsLoginSucceed && WSNetMgr::Instance().IsConnected() && NetConst::IsNetAvailable;
}

}  // namespace

PreferencesMgr::PreferencesMgr() = default;
PreferencesMgr::~PreferencesMgr() = default;

void PreferencesMgr::Init() {
    outbox = std::make_unique<Outbox>(std::filesystem::path(PathUtil::RawDataPath()) / kOutboxFile);
    WSNetDispatcher& server = WSNetDispatcher::Instance();
    Listen(server, S2C_info::kName, {this, &PreferencesMgr::OnInfoResp});
    Listen(server, S2C_update_credit::kName, {this, &PreferencesMgr::OnCreditUpdate});
    Listen(server, S2C_update_spec_coin::kName, {this, &PreferencesMgr::TakeAnswer});
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Login_ReloginSucceed, {this, &PreferencesMgr::OnLoggedIn});
    Listen(server, S2C_update_usd::kName, {this, &PreferencesMgr::OnUSDUpdate});
    for (const MsgId key : {AppMsg::KeyCode_Home, AppMsg::KeyCode_Escape}) {
        Listen(AppDispatcher::Instance(), key, {this, &PreferencesMgr::OnClickKeyCode});
    }
}

void PreferencesMgr::StartUp() {
    autoDelaySaveTimer =
        TimerUtil::GlobalTimer().AddLoopTimer(AutoDelaySaveTimeInterval, {this, &PreferencesMgr::OnAutoDelaySave});
    outboxWriteTimer = TimerUtil::GlobalTimer().AddLoopTimer(OutboxWriteInterval, {this, &PreferencesMgr::FlushOutbox});
}

void PreferencesMgr::FlushOutbox() {
    outbox->Flush();
    TellIfUnsaved();
}

void PreferencesMgr::TellIfUnsaved() {
    if (!outbox->WriteFailed()) {
        hasToldUnsaved = false;
        return;
    }
    // Once for each spell of failures: the changes still leave from memory, and the write is tried again.
    if (std::exchange(hasToldUnsaved, true)) return;
    Channel::Current().toast(kCannotSave);
}

void PreferencesMgr::DisposeBefore() {
    OnAutoDelaySave();
    // The program waits for the server to store a batch sent at quitting, and with it those sent before on that link.
    // Without a login, as when the session starts again for another account, the last link may have lost them.
    if (IsLoggedIn() && autoDelaySaveList.empty() && !unconfirmedKeys.empty()) {
        unconfirmedKeys = {};
        KeepQueuedKeys();
    }
    outbox->Flush();
}

void PreferencesMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    if (autoDelaySaveTimer) autoDelaySaveTimer->Dispose();
    if (outboxWriteTimer) outboxWriteTimer->Dispose();
}

void PreferencesMgr::InitPreferences() {
    const S2C_reg_login_data& login = LoginModel::Instance().loginData.value();
    USD = login.basic ? login.basic->USD : 0;
    credit = login.basic ? login.basic->credit : 0;
    preferences = Preferences::Read(login.preferences);
    // What was written before the record arrived was written over defaults and must not reach the server.
    autoDelaySaveList.clear();
    // What an earlier run wrote and never sent goes over the server's copy.
    outbox->SetOwner(login.uid);
    Json record = login.preferences.IsObject() ? login.preferences : Json(Json::Object{});
    for (const auto& [key, value] : outbox->Record()) {
        if (!IsKey(key) || preferences.Field(key) == value) continue;
        record[key] = value;
        Queue(KeyName(key));
    }
    try {
        if (!autoDelaySaveList.empty()) preferences = Preferences::Read(record);
    } catch (const std::exception& error) {
        LogUtil::LogWarningFormat("[PreferencesMgr]Unsent record keys unreadable: {0}", error.what());
        autoDelaySaveList.clear();
    }
    isRecordTaken = true;
    KeepQueuedKeys();
    // An earlier run ended during a fly-in; its claim is marked, so the change is due.
    for (const Outbox::Change& change : std::vector(outbox->Changes())) {
        if (!change.isReserved || !change.awaits.empty()) continue;
        LogUtil::LogFormat("[PreferencesMgr]Released {0} {1}, reserved by an earlier run", change.type, change.id);
        outbox->Unreserve(change.id, change.type);
    }
    // A batch has no reply, and one that was sent into a dying link is gone. A relogin shows what the server lacks.
    const auto queueLostChanges = [this, uid = login.uid](const S2C_reg_login& reply) {
        if (reply.HasError() || reply.data.uid != uid) return;
        const Preferences stored = Preferences::Read(reply.data.preferences);
        for (const char* key : kKeys) {
            if (stored.Field(key) != preferences.Field(key)) Queue(key);
        }
        unconfirmedKeys = {};
        KeepQueuedKeys();
    };
    Listen(WSNetDispatcher::Instance(), S2C_reg_login::kName, {this, queueLostChanges});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Preferences_Inited);
    OnLoggedIn();
    if (!autoDelaySaveList.empty()) OnAutoDelaySave();
}

void PreferencesMgr::OnLoggedIn() {
    if (!isRecordTaken) return;
    sentSinceLogin.clear();
    TakeOwner();
    for (const Outbox::Change& change : std::vector(outbox->Changes())) {
        if (!outbox->IsOwners(change) || change.sends < kMaxSends) continue;
        LogUtil::LogWarningFormat("[PreferencesMgr]Dropped {0} {1}: no answer after {2} logins", change.type, change.id,
                                  change.sends);
        outbox->Remove(change.id);
    }
    SendOutbox();
}

// A relogin may land on another account, such as a fresh one of a server whose database was replaced: the changes of
// the account before wait in the outbox for its own next login, and so do its record keys.
void PreferencesMgr::TakeOwner() {
    const std::optional<S2C_reg_login_data>& login = LoginModel::Instance().loginData;
    if (!login || login->uid.empty() || login->uid == outbox->Owner()) return;
    LogUtil::LogWarning("[PreferencesMgr]Logged in to another account than before");
    KeepQueuedKeys();
    outbox->SetOwner(login->uid);
    unconfirmedKeys = {};
    vouchers.clear();
    autoDelaySaveList.clear();
}

void PreferencesMgr::SendOutbox() {
    if (!isRecordTaken || !IsLoggedIn()) return;
    const std::optional<S2C_reg_login_data>& login = LoginModel::Instance().loginData;
    // Only to the account that they were made for.
    if (!login || login->uid != outbox->Owner()) return;
    for (const Outbox::Change& change : std::vector(outbox->Changes())) {
        const std::string sentId = change.SentId();
        if (change.isReserved || !outbox->IsOwners(change) || sentSinceLogin.contains(sentId)) continue;
        if (!SendChange(change)) return;
        sentSinceLogin.insert(sentId);
        if (!unconfirmedKeys.empty()) vouchers.insert(sentId);
        outbox->CountSend(sentId);
    }
}

void PreferencesMgr::TakeAnswer(const BaseS2CJsonProto& message) {
    const Json text = Json::TryParse(message.GetJson()).value_or(Json());
    const Json& id = text["data"]["id"];
    if (!id.IsString()) return;
    // The server takes a link's messages in order: this answer shows that it has the batches sent before.
    if (vouchers.contains(id.AsString())) {
        vouchers.clear();
        unconfirmedKeys = {};
        KeepQueuedKeys();
    }
    // The server applied nothing of this request: it leaves again under an id of its own.
    if (message.err == ChangeError::kIdTaken) {
        const Outbox::Change* sent = outbox->Renumber(id.AsString());
        if (!sent) return;
        LogUtil::LogErrorFormat("[PreferencesMgr]{0} {1} refused: {2}; sent again as {3}", message.type, id.AsString(),
                                message.err, sent->SentId());
        TellIfUnsaved();
        if (claimDepth == 0) SendOutbox();
        return;
    }
    if (!outbox->Remove(id.AsString())) return;
    // The refusal still reaches the screens' own listeners, which show what they show for it.
    if (message.HasError()) {
        LogUtil::LogWarningFormat("[PreferencesMgr]{0} {1} refused: {2}", message.type, id.AsString(), message.err);
    }
}

bool PreferencesMgr::Post(const char* type, Json data, bool isSpend) {
    if (isSpend && !IsLoggedIn()) {
        LogUtil::LogFormat("[PreferencesMgr]Can't spend offline: {0}", type);
        return false;
    }
    // For the account logged in now, even when this runs before the relogin is announced.
    if (isRecordTaken) TakeOwner();
    if (reservingInto) {
        const std::string id =
            outbox->Reserve(type, std::move(data), std::exchange(reservingId, {}), reservingAwaits).id;
        if (std::ranges::find(reservingInto->ids, id) == reservingInto->ids.end()) reservingInto->ids.push_back(id);
        TellIfUnsaved();
        // Taken, as any other change, though it leaves later.
        if (claimDepth > 0) {
            heldBack.push_back(Format("{0} {1}, reserved", type, id));
        } else {
            LogUtil::LogFormat("[PreferencesMgr]Kept {0} {1}, reserved", type, id);
        }
        return true;
    }
    if (releasing && !releasing->ids.empty()) {
        const std::string reserved = releasing->ids.front();
        releasing->ids.erase(releasing->ids.begin());
        const Outbox::Change* found = outbox->FindChange(reserved);
        // Gone or no longer reserved: it has left already, in place of this one.
        if (!found || !found->isReserved) return true;
        if (found->type == type) {
            outbox->Unreserve(reserved, type, std::move(data));
            LogUtil::LogFormat("[PreferencesMgr]Released {0} {1}", type, reserved);
            if (claimDepth == 0) SendOutbox();
            return true;
        }
        LogUtil::LogWarningFormat("[PreferencesMgr]{0} does not match the reserved {1}", type, reserved);
    }
    const std::string id = outbox->Add(type, std::move(data)).id;
    TellIfUnsaved();
    if (claimDepth > 0) {
        heldBack.push_back(Format("{0} {1}", type, id));
        return true;
    }
    LogUtil::LogFormat("[PreferencesMgr]Kept {0} {1}", type, id);
    SendOutbox();
    return true;
}

PreferencesMgr::Claim::Claim() {
    PreferencesMgr& prefs = Instance();
    if (prefs.claimDepth++ == 0) prefs.outbox->Hold();
}

PreferencesMgr::Claim::~Claim() {
    PreferencesMgr& prefs = Instance();
    if (--prefs.claimDepth > 0) return;
    prefs.outbox->Release();
    prefs.TellIfUnsaved();
    for (const std::string& change : std::exchange(prefs.heldBack, {})) {
        LogUtil::LogFormat("[PreferencesMgr]Kept {0}", change);
    }
    if (std::exchange(prefs.isBatchDue, false)) prefs.OnAutoDelaySave();
    prefs.SendOutbox();
}

PreferencesMgr::Reserving::Reserving(ReservedChanges& into, std::string id, std::string awaits)
    : outer(std::exchange(Instance().reservingInto, &into)),
      outerId(std::exchange(Instance().reservingId, std::move(id))),
      outerAwaits(std::exchange(Instance().reservingAwaits, std::move(awaits))) {}

PreferencesMgr::Reserving::~Reserving() {
    PreferencesMgr& prefs = Instance();
    prefs.reservingInto = outer;
    prefs.reservingId = std::move(outerId);
    prefs.reservingAwaits = std::move(outerAwaits);
}

PreferencesMgr::Releasing::Releasing(ReservedChanges& ticket) : outer(std::exchange(Instance().releasing, &ticket)) {}

PreferencesMgr::Releasing::~Releasing() {
    PreferencesMgr& prefs = Instance();
    ReservedChanges& ticket = *std::exchange(prefs.releasing, outer);
    prefs.Release(ticket);
}

void PreferencesMgr::Release(ReservedChanges& ticket) {
    for (const std::string& id : std::exchange(ticket.ids, {})) {
        const Outbox::Change* found = outbox->FindChange(id);
        if (!found) continue;
        const std::string type = found->type;
        if (outbox->Unreserve(id, type)) LogUtil::LogFormat("[PreferencesMgr]Released {0} {1}", type, id);
    }
    if (claimDepth == 0) SendOutbox();
}

void PreferencesMgr::Drop(ReservedChanges& ticket) {
    for (const std::string& id : std::exchange(ticket.ids, {})) {
        const Outbox::Change* found = outbox->FindChange(id);
        if (!found || !found->isReserved) continue;
        LogUtil::LogFormat("[PreferencesMgr]Dropped the reserved {0} {1}", found->type, id);
        outbox->Remove(id);
    }
}

void PreferencesMgr::Settle(const ReservedChanges& ticket) {
    for (const std::string& id : ticket.ids) outbox->Settle(id);
}

ReservedChanges PreferencesMgr::Awaiting(const std::string& what) const {
    std::vector<std::string> ids;
    for (const Outbox::Change& change : outbox->Changes()) {
        // Another account's wait for its own login: only its server can tell whether they are due.
        if (change.isReserved && change.awaits == what && outbox->IsOwners(change)) ids.push_back(change.id);
    }
    return ReservedChanges(std::move(ids));
}

void PreferencesMgr::KeepQueuedKeys() {
    if (!isRecordTaken) return;
    Json::Object record = unconfirmedKeys;
    for (const std::string_view key : autoDelaySaveList) record[std::string(key)] = preferences.Field(key);
    outbox->SetRecord(std::move(record));
}

template <class T>
void PreferencesMgr::Write(const char* key, T& field, T value) {
    if (field == value) return;
    Queue(key);
    PreferencesDispatcher<T>::Instance().Change(key, field, std::move(value));
    KeepQueuedKeys();
}

template <class T>
void PreferencesMgr::Write(const char* key, Nullable<T>& field, T value) {
    if (field.isNull) Queue(key);
    field.isNull = false;
    Write(key, field.value, std::move(value));
}

void PreferencesMgr::WriteBigNumber(const char* key, std::string& field, const BigInteger& value) {
    BigInteger number(field);
    field = value.ToString();
    Write(key, number, value);
}

void PreferencesMgr::SaveCollection(const char* key) {
    Queue(key);
    KeepQueuedKeys();
    PreferencesDispatcher<PreferencesObject>::Instance().Dispatch(key);
}

#define TARVEXO_VALUE(Type, key, Name, initial)                        \
    void PreferencesMgr::Set##Name(PlainOf<Type> value) {              \
        Write(PreferencesMsg::key, preferences.key, std::move(value)); \
    }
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
    if (std::ranges::find(autoDelaySaveList, key) == autoDelaySaveList.end()) autoDelaySaveList.push_back(key);
}

void PreferencesMgr::OnAutoDelaySave() {
    if (claimDepth > 0) {
        isBatchDue = true;
        return;
    }
    if (autoDelaySaveList.empty()) return;
    C2S_preferences batch;
    for (const std::string_view key : autoDelaySaveList) batch.data[key] = preferences.Field(key);
    if (batch.Send()) {
        // A batch has no answer, so it stays in the outbox until an answer to a later request vouches for it.
        for (const auto& [key, value] : batch.data.AsObject()) unconfirmedKeys[key] = value;
        vouchers.clear();
        autoDelaySaveList.clear();
        KeepQueuedKeys();
    }
}

Json PreferencesMgr::GetConfigPos(const BaseVO& vo, const std::string& fieldName) {
    return Json::Array{vo.VOName(), vo.index, fieldName};
}

std::string PreferencesMgr::GetConfigFrom(const BaseVO& vo, const std::string& fieldName) {
    return Format("{0}_{1}_{2}", vo.VOName(), vo.index, fieldName);
}

bool PreferencesMgr::SaveCredit(int change, const BaseVO& vo, const std::string& fieldName) {
    const C2S_update_credit_data data{
        .change = change, .from = GetConfigFrom(vo, fieldName), .conf_pos = GetConfigPos(vo, fieldName)};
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

bool PreferencesMgr::SaveUSD(float change, const BaseVO& vo, const std::string& fieldName, const BaseVO& limitVo,
                             const std::string& limitFieldName) {
    return C2S_update_usd({.change = change,
                           .from = GetConfigFrom(vo, fieldName),
                           .conf_pos = GetConfigPos(vo, fieldName),
                           .day_limit_conf_pos = GetConfigPos(limitVo, limitFieldName)})
        .Send();
}

bool PreferencesMgr::UnsafeSaveCredit(int change, const BaseVO& vo) {
    const C2S_update_credit_data data{.change = change, .from = std::string(vo.VOName()), .conf_pos = nullptr};
    return Post(C2S_update_credit::kName, ToJson(data), change < 0);
}

void PreferencesMgr::UpdateCredit(int value) {
    credit = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateCredit);
}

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
    if (sent.Contains("USD")) UpdateUSD(message.data.basic->USD);
    if (sent.Contains("credit")) UpdateCredit(message.data.basic->credit);
}

void PreferencesMgr::OnCreditUpdate(const S2C_update_credit& message) {
    TakeAnswer(message);
    if (!message.HasError()) UpdateCredit(message.data.credit);
}

void PreferencesMgr::OnUSDUpdate(const S2C_update_usd& message) {
    if (!message.HasError()) UpdateUSD(message.data.usd);
}

}  // namespace tarvexo
