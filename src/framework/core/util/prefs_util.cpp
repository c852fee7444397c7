/*
 * Reads and writes typed values in the device settings and logs what was read or written. Writers
 * store first and then log, while readers fetch, log and return the same value. Both go through
 * LogAccess, which keeps the account id out of the logged key and value.
 */
#include "framework/core/util/prefs_util.h"

#include "framework/core/app/app.h"
#include "framework/core/debug/log_util.h"
#include "runtime/engine/settings.h"

namespace tarvexo {
namespace {

constexpr int kStoredTrue = 1;
// ReadBool compares with kStoredTrue alone, so 2 or any other stored number reads as false.
constexpr int kStoredFalse = 2;

// The account id is the player's only credential.
constexpr std::string_view kAccountIdKey = "LoginCtrl_localUid";
constexpr std::string_view kMask = "***";

// A model's local-storage key ends in the account id.
std::string LoggedKey(std::string_view key) {
    // Only the id is cut off and the "_" before it stays, so for user "42" the key "Bag_42" is
    // logged as "Bag_***". Other keys are logged unchanged.
    if (!App::UserInfo || App::UserInfo->userId.empty() || !key.ends_with("_" + App::UserInfo->userId))
        return std::string(key);
    return Format("{0}{1}", key.substr(0, key.size() - App::UserInfo->userId.size()), kMask);
}

void LogAccess(std::string_view operation, std::string_view key, const FormatArgument& value) {
    LogUtil::LogFormat("[PrefsUtil {0}]Key: {1}\n{2}", operation, LoggedKey(key),
                       key == kAccountIdKey ? FormatArgument(kMask) : value);
}

}  // namespace

void PrefsUtil::WriteInt(std::string_view key, int data) {
    Settings::SetInt(key, data);
    LogAccess("WriteInt", key, data);
}

void PrefsUtil::WriteBool(std::string_view key, bool data) {
    Settings::SetInt(key, data ? kStoredTrue : kStoredFalse);
    LogAccess("WriteBool", key, data);
}

void PrefsUtil::WriteString(std::string_view key, std::string_view data) {
    Settings::SetString(key, data);
    LogAccess("WriteString", key, data);
}

void PrefsUtil::WriteObjectText(std::string_view key, const std::string& json) {
    Settings::SetString(key, json);
    LogAccess("WriteObject", key, json);
}

int PrefsUtil::ReadInt(std::string_view key, int defalutValue) {
    const int data = Settings::GetInt(key, defalutValue);
    LogAccess("ReadInt", key, data);
    return data;
}

bool PrefsUtil::ReadBool(std::string_view key, bool defalutValue) {
    // An absent key returns the default before anything is logged. Once the key exists the default
    // plays no part, even if the stored number is neither 1 nor 2.
    if (!HasKey(key)) return defalutValue;
    const bool data = Settings::GetInt(key) == kStoredTrue;
    LogAccess("ReadBool", key, data);
    return data;
}

std::string PrefsUtil::ReadString(std::string_view key) {
    std::string data = Settings::GetString(key);
    LogAccess("ReadString", key, data);
    return data;
}

std::string PrefsUtil::ReadObjectText(std::string_view key) {
    std::string json = Settings::GetString(key);
    // An absent key and a stored empty text both return empty, which ReadObject turns into no
    // value. HasKey only chooses the wording of the log line.
    if (json.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, {1}", LoggedKey(key),
                           HasKey(key) ? "Data Is Null" : "Not Has Key");
    } else {
        LogAccess("ReadObject", key, json);
    }
    return json;
}

bool PrefsUtil::HasKey(std::string_view key) {
    return Settings::HasKey(key);
}

void PrefsUtil::DeleteKey(std::string_view key) {
    Settings::DeleteKey(key);
}

}  // namespace tarvexo
