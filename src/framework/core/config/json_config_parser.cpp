/*
 * Hands out the JSON rows of a table by name, from a bundle that is Base64 text around an
 * encrypted JSON object. The first request that needs the bundle loads it, and later ones share it
 * through the variables below. Tables replaced one by one take precedence over it. The pointers
 * that ParseConfig returns lead into this shared state, so they must not be used after the bundle
 * is discarded or reloaded.
 */
#include "framework/core/config/json_config_parser.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "framework/core/app/app_const.h"
#include "framework/core/app/deployment.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/util/encrypt_util.h"
#include "framework/res/path_util.h"
#include "framework/res/res_mgr.h"
#include "runtime/io/files.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr const char* kConfigFolder = "Data/Config/";
constexpr const char* kProjectResources = "Assets/_Res/Resources/";

// While this holds a bundle, EngineLoadConfig reads no file; resetting it makes the next request
// load again.
std::optional<Json> AllConfigDict;
std::optional<std::filesystem::path> downloadedSource;  // set when AllConfigDict came from that file
std::map<std::string, Json> replacedTables;
// The files that replaced tables came from, with their text.
std::map<std::string, std::pair<std::filesystem::path, std::string>> replacedFiles;

Json ReadConfig(const std::string& plainText) {
    Json bundle = Json::Parse(plainText);
    if (!bundle.IsObject()) throw JsonError("expected an object of tables");
    return bundle;
}

Json DecodeBuilt(const std::string& text) {
    // The built-in copy is decrypted with the key and vector of the default deployment, whereas
    // the downloaded copy uses the Decrypt overload that is given neither.
    const Deployment built = Deployment::Defaults();
    const std::string cipher = Base64EncodeUtil::Base64DecodeBytes(text);
    return ReadConfig(AESEncryptUtil::Decrypt(cipher, built.aesKey, built.aesIVector));
}

void Delete(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) LogUtil::LogErrorFormat("[JsonConfigParser]Cannot Delete {0}: {1}", file.string(), error.message());
}

void LoadDownloadedCopy() {
    if (!AppConst::ConfigServerVersion) return;
    const std::filesystem::path file = JsonConfigParser::DownloadedPath(*AppConst::ConfigServerVersion);
    std::error_code unusablePath;
    // With an error code, exists() reports a path it cannot examine as false instead of throwing,
    // and the built-in copy is used.
    if (!std::filesystem::exists(file, unusablePath)) return;
    try {
        // The assignment happens only after decoding and parsing succeed, so a bad file leaves
        // AllConfigDict empty and EngineLoadConfig goes on to the built-in copy.
        AllConfigDict = ReadConfig(AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(ReadFile(file))));
        downloadedSource = file;
    } catch (const std::runtime_error& error) {
        LogUtil::LogErrorFormat("[JsonConfigParser]Error: Cannot Decode {0}: {1}", file.string(), error.what());
        Delete(file);
    }
}

void OnLoadedTextAsset(const std::string& path, const std::string& text) {
    try {
        AllConfigDict = DecodeBuilt(text);
    } catch (const std::runtime_error& error) {
        LogUtil::LogErrorFormat("[JsonConfigParser]Error: Cannot Decode {0}: {1}", path, error.what());
    }
}

void LoadBuiltInCopy() {
    static_assert(JsonConfigParser::IsSyncLoadMode);
    const std::string path = JsonConfigParser::BuiltInAssetPath();
    const auto asset = ResMgr::Loader().SyncLoadTextAsset(path);
    if (!asset) return;  // the loader has logged it
    OnLoadedTextAsset(path, asset->Text());
}

// Prefers the downloaded copy and falls back on the built-in one.
void EngineLoadConfig() {
    if (!AllConfigDict) LoadDownloadedCopy();
    if (!AllConfigDict) LoadBuiltInCopy();
}

// The line, from 1, on which element `index` of the array that the text holds begins; 0 when there is none.
int LineOfElement(std::string_view text, std::size_t index) {
    int line = 1;
    int depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    bool isElementNext = false;
    std::size_t element = 0;
    for (const char c : text) {
        if (c == '\n') ++line;
        // Brackets and commas inside a string must not count, and an escaped quote must not end
        // it.
        if (isInText) {
            if (isEscaped) {
                isEscaped = false;
            } else if (c == '\\') {
                isEscaped = true;
            } else if (c == '"') {
                isInText = false;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // The check for a closing bracket keeps an empty array from counting as having one
        // element.
        if (isElementNext && c != ']') {
            if (element++ == index) return line;
        }
        isElementNext = false;
        if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            // True only for the outermost bracket; a nested one raises the depth to 2 or more,
            // where commas separate fields or inner items instead of rows.
            isElementNext = ++depth == 1;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',') {
            isElementNext = depth == 1;
        }
    }
    return 0;
}

}  // namespace

std::string JsonConfigParser::BuiltInAssetPath() {
    return kConfigFolder + AppConst::ConfigInternalVersion;
}

// "a/b/v12" gives "v12". Without a slash, rfind returns npos, which wraps to 0 when 1 is added, so
// the whole version is kept.
std::filesystem::path JsonConfigParser::DownloadedPath(const std::string& version) {
    // The name comes from the server, so only its last segment counts.
    return PathUtil::RawDataPath() + kConfigFolder + version.substr(version.rfind('/') + 1) + AppConst::ABExtName;
}

const Json* JsonConfigParser::ParseConfig(const std::string& configName) {
    if (const auto replaced = replacedTables.find(configName); replaced != replacedTables.end())
        return &replaced->second;

    EngineLoadConfig();
    if (!AllConfigDict) return nullptr;

    return AllConfigDict->Find(configName);
}

void JsonConfigParser::DiscardDownloadedCopy() {
    // Does nothing when the bundle is the built-in one, which therefore stays loaded.
    if (!downloadedSource) return;
    Delete(*std::exchange(downloadedSource, std::nullopt));
    AllConfigDict.reset();
}

// Looks in the same order as ParseConfig: a replaced table first, then the bundle. Rows count from
// 0 inside the program and from 1 in the text, so row 4 is reported as "row 5".
std::string JsonConfigParser::PlaceOf(const std::string& configName, std::optional<std::size_t> row) {
    if (const auto file = replacedFiles.find(configName); file != replacedFiles.end()) {
        const auto& [path, text] = file->second;
        const int line = row ? LineOfElement(text, *row) : 0;
        return line > 0 ? Format("{0} line {1}", path.string(), line) : path.string();
    }
    const std::string source = replacedTables.contains(configName) ? "the replaced tables"
                               : downloadedSource                  ? downloadedSource->string()
                                                                   : BuiltInAssetPath();
    std::string place = Format("{0}, table {1}", source, configName);
    if (row) place += Format(", row {0}", *row + 1);
    return place;
}

void JsonConfigParser::IOLoadConfig() {
    AllConfigDict = DecodeBuilt(ReadFile(kProjectResources + BuiltInAssetPath() + AppConst::ABExtName));
    // Without this, PlaceOf would still name the downloaded file, and a failure would delete it
    // for an error in another source.
    downloadedSource.reset();
}

void JsonConfigParser::ReplaceTable(const std::string& configName, Json rows) {
    replacedTables[configName] = std::move(rows);
    // Rows given directly have no file; an entry left from an earlier folder would make PlaceOf
    // quote the wrong text.
    replacedFiles.erase(configName);
}

void JsonConfigParser::ReplaceTables(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        try {
            std::string text = ReadFile(entry.path());
            Json rows = Json::Parse(text);
            if (!rows.IsArray()) throw JsonError("expected an array of rows");
            const std::string name = entry.path().stem().string();
            ReplaceTable(name, std::move(rows));
            // Has to follow ReplaceTable, which erases this entry.
            replacedFiles[name] = {entry.path(), std::move(text)};
        } catch (const JsonError& error) {
            // Adds the file's path to the error. Tables replaced before the failing file stay
            // replaced.
            throw std::runtime_error(entry.path().string() + ": " + error.what());
        }
    }
}

}  // namespace tarvexo
