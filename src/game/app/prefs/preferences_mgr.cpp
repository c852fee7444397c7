#include "game/app/prefs/preferences_mgr.h"

#include <algorithm>

#include "framework/core/config/base_vo.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/event/preferences_dispatcher.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"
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
constexpr const char* kKeys[] = {TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_TYPED_KEY, TARVEXO_TYPED_KEY, TARVEXO_KEY)};
#undef TARVEXO_TYPED_KEY
#undef TARVEXO_KEY

template <class T>
void MarkStored(T& /*field*/) {}
template <class T>
void MarkStored(Nullable<T>& field) {
    field.isNull = false;
}

}  // namespace

PreferencesMgr::PreferencesMgr() = default;
PreferencesMgr::~PreferencesMgr() = default;

void PreferencesMgr::Init() {
    WSNetDispatcher& server = WSNetDispatcher::Instance();
    Listen(server, S2C_info::kName, {this, &PreferencesMgr::OnInfoResp});
    Listen(server, S2C_update_credit::kName, {this, &PreferencesMgr::OnCreditUpdate});
    Listen(server, S2C_update_usd::kName, {this, &PreferencesMgr::OnUSDUpdate});
    for (const MsgId key : {AppMsg::KeyCode_Home, AppMsg::KeyCode_Escape}) {
        Listen(AppDispatcher::Instance(), key, {this, &PreferencesMgr::OnClickKeyCode});
    }
}

void PreferencesMgr::StartUp() {
    autoDelaySaveTimer =
        TimerUtil::GlobalTimer().AddLoopTimer(AutoDelaySaveTimeInterval, {this, &PreferencesMgr::OnAutoDelaySave});
}

void PreferencesMgr::DisposeBefore() {
    OnAutoDelaySave();
}

void PreferencesMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    if (autoDelaySaveTimer) autoDelaySaveTimer->Dispose();
}

void PreferencesMgr::InitPreferences() {
    const S2C_reg_login_data& login = LoginModel::Instance().loginData.value();
    USD = login.basic ? login.basic->USD : 0;
    credit = login.basic ? login.basic->credit : 0;
    preferences = Preferences::Read(login.preferences);
    // What was written before the record arrived was written over defaults and must not reach the server.
    autoDelaySaveList.clear();
    // A batch has no reply, and one that was sent into a dying link is gone. A relogin shows what the server lacks.
    const auto queueLostChanges = [this, uid = login.uid](const S2C_reg_login& reply) {
        if (reply.HasError() || reply.data.uid != uid) return;
        const Preferences stored = Preferences::Read(reply.data.preferences);
        for (const char* key : kKeys) {
            if (stored.Field(key) != preferences.Field(key)) Queue(key);
        }
    };
    Listen(WSNetDispatcher::Instance(), S2C_reg_login::kName, {this, queueLostChanges});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Preferences_Inited);
}

template <class T>
void PreferencesMgr::Write(const char* key, T& field, T value) {
    if (field == value) return;
    Queue(key);
    PreferencesDispatcher<T>::Instance().Change(key, field, std::move(value));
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
    if (autoDelaySaveList.empty()) return;
    C2S_preferences batch;
    for (const std::string_view key : autoDelaySaveList) batch.data[key] = preferences.Field(key);
    if (batch.Send()) autoDelaySaveList.clear();
}

Json PreferencesMgr::GetConfigPos(const BaseVO& vo, const std::string& fieldName) {
    return Json::Array{vo.VOName(), vo.index, fieldName};
}

std::string PreferencesMgr::GetConfigFrom(const BaseVO& vo, const std::string& fieldName) {
    return Format("{0}_{1}_{2}", vo.VOName(), vo.index, fieldName);
}

bool PreferencesMgr::SaveCredit(int change, const BaseVO& vo, const std::string& fieldName) {
    return C2S_update_credit(
               {.change = change, .from = GetConfigFrom(vo, fieldName), .conf_pos = GetConfigPos(vo, fieldName)})
        .Send();
}

bool PreferencesMgr::SavePPSpecCoin(float change, const BaseVO& vo, const std::string& fieldName) {
    C2S_update_spec_coin request;
    request.data.change = change;
    request.data.from = GetConfigFrom(vo, fieldName);
    request.data.conf_pos = GetConfigPos(vo, fieldName);
    return request.Send();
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
    return C2S_update_credit({.change = change, .from = std::string(vo.VOName()), .conf_pos = nullptr}).Send();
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
    if (!message.HasError()) UpdateCredit(message.data.credit);
}

void PreferencesMgr::OnUSDUpdate(const S2C_update_usd& message) {
    if (!message.HasError()) UpdateUSD(message.data.usd);
}

}  // namespace tarvexo
