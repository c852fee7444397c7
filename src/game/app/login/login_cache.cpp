/*
 * Keeps what a login needs between runs: the user id, the operation config and the downloaded
 * config bundle. The id and both files are held as encrypted Base64 text, while the hash and url
 * that belong to the files sit in the preferences. A file is written before its preference, so a
 * failed write leaves the old preference standing. Reading treats missing or damaged data as
 * absent.
 */
#include "game/app/login/login_cache.h"

#include <algorithm>
#include <cctype>

#include "framework/core/debug/log_util.h"
#include "framework/core/util/encrypt_util.h"
#include "framework/core/util/prefs_util.h"
#include "game/app/constants/path_const.h"
#include "runtime/engine/settings.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"

namespace tarvexo::LoginCache {
namespace {

constexpr const char* kVersionCodeKey = "LoginCtrl_beforeVerCode";
constexpr const char* kUidKey = "LoginCtrl_localUid";
constexpr const char* kConfigHashKey = "LoginCtrl_operationConfigLocalHash";
constexpr const char* kBundleUrlKey = "LoginCtrl_configLocalUrl";

// The user id is the account's only credential, so the log only says whether there is one.
constexpr const char* kMaskedUid = "***";

std::string Seal(std::string_view text) {
    return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(text));
}

// Text that cannot be decoded or decrypted may throw; that counts as no value rather than an
// error.
std::optional<std::string> Unseal(std::string_view sealed) {
    try {
        return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(sealed));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Json> UnsealObject(std::string_view sealed) {
    std::optional<Json> json = Json::TryParse(Unseal(sealed).value_or(""));
    return json && json->IsObject() ? json : std::nullopt;
}

bool TryWrite(const std::filesystem::path& file, std::string_view bytes) {
    try {
        WriteFileAtomic(file, bytes);
        return true;
    } catch (const FileError& error) {
        LogUtil::LogErrorFormat("[LoginCtrl]{0}", error.what());
        return false;
    }
}

// Slashes, question marks and anything else outside this set are refused. The parameter is
// unsigned because std::isalnum is undefined for negative values other than EOF.
bool IsFileNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
}

}  // namespace

void CheckApkInstall(int versionCode) {
    const bool isKnown = PrefsUtil::HasKey(kVersionCodeKey);
    // With 12 stored, 12 or 11 returns here, while 13 goes on to clear the config directory. A
    // first run only records its code.
    if (isKnown && PrefsUtil::ReadInt(kVersionCodeKey) >= versionCode) return;
    PrefsUtil::WriteInt(kVersionCodeKey, versionCode);
    std::error_code ignored;
    if (isKnown) std::filesystem::remove_all(PathConst::ConfigDir(), ignored);
}

std::optional<std::string> GetLocalUid() {
    std::optional<std::string> uid;
    if (PrefsUtil::HasKey(kUidKey)) uid = Unseal(PrefsUtil::ReadString(kUidKey));
    // Under another cipher key the id comes out as noise, which could not even be sent.
    if (uid && !std::ranges::all_of(*uid, [](unsigned char c) { return std::isprint(c); })) uid.reset();
    LogUtil::LogFormat("[LoginCtrl]GetLocalUid:{0}", uid ? kMaskedUid : "");
    return uid;
}

void SetLocalUid(const std::string& uid) {
    // The first id stays: a later call cannot replace it.
    if (PrefsUtil::HasKey(kUidKey)) return;
    PrefsUtil::WriteString(kUidKey, Seal(uid));
    Settings::Flush();  // a crash now must not lose the account
    LogUtil::LogFormat("[LoginCtrl]SetLocalUid:{0}", kMaskedUid);
}

std::optional<OperationConfig> CheckLocalOperationConfig() {
    const std::string hash = PrefsUtil::ReadString(kConfigHashKey);
    const std::optional<Json> json = UnsealObject(TryReadFile(PathConst::OperationConfigPath()).value_or(""));
    // A config counts only together with its hash; if either is missing, neither is returned.
    if (hash.empty() || !json) return std::nullopt;
    try {
        return OperationConfig{FromJson<Conf>(*json), hash};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void SetOperationConfig(const Conf& conf, const std::string& hash) {
    // If the file cannot be written, the old hash must stay; a new one would vouch for the old
    // content.
    if (!TryWrite(PathConst::OperationConfigPath(), Seal(ToJsonText(conf)))) return;
    PrefsUtil::WriteString(kConfigHashKey, hash);
    LogUtil::Log("[LoginCtrl]Update OperationConfig Succeed");
}

std::optional<std::string> BundleVersion(std::string_view url) {
    // A path ending in /v12.json gives v12. Without a slash, rfind returns npos and npos + 1 is 0,
    // so the whole string is used.
    const std::string version = ReplaceAll(url.substr(url.rfind('/') + 1), ".json", "");
    if (version.empty() || version == PathConst::kOperationConfigName) return std::nullopt;
    if (!std::ranges::all_of(version, IsFileNameCharacter)) return std::nullopt;
    return version;
}

bool HasBundle(const std::string& url) {
    const std::optional<std::string> version = BundleVersion(url);
    std::error_code ignored;
    // Urls with the same last part share one file, so the whole url has to match too.
    return version && PrefsUtil::ReadString(kBundleUrlKey) == url &&
           std::filesystem::exists(PathConst::ConfigFile(*version), ignored);
}

bool WriteServerConfigToLocal(const std::string& url, std::string_view bytes) {
    const std::optional<std::string> version = BundleVersion(url);
    // Checked from left to right: the bytes are unsealed only to prove that they hold a JSON
    // object, and are then written still sealed, as they came.
    if (!version || !UnsealObject(bytes) || !TryWrite(PathConst::ConfigFile(*version), bytes)) return false;
    PrefsUtil::WriteString(kBundleUrlKey, url);
    return true;
}

}  // namespace tarvexo::LoginCache
