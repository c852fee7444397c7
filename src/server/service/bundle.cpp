/*
 * Loads the table bundle and the cipher settings that go with it. A bundle is decoded from Base64,
 * decrypted and parsed, then tables from an optional folder replace its own, and the result is
 * encrypted again for clients. The server's tables and the text handed out therefore hold the same
 * data.
 */
#include "server/service/bundle.h"

#include <stdexcept>

#include "runtime/io/asset_paths.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"

namespace tarvexo::server {
namespace {

constexpr const char* kBuiltBundle = "Data/Config/20210416144724.txt";
constexpr const char* kDeploymentFile = "deployment.json";

// Decoding and parsing happen inside the try, so errors from either carry the file's name.
template <class Decode>
Json ReadJson(const std::filesystem::path& file, Decode decode) {
    const std::string bytes = ReadFile(file);
    try {
        return Json::Parse(decode(bytes));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Json ReadJson(const std::filesystem::path& file) {
    return ReadJson(file, std::identity());
}

std::string Unpack(const std::string& text, const CipherSettings& cipher) {
    const auto bytes = Base64Decode(text);
    if (!bytes) throw std::runtime_error("not Base64");
    const std::string padded = AesDecrypt(*bytes, cipher.key, cipher.vector);
    // The plain text is padded with zero bytes, which are cut off before parsing; without one,
    // find returns npos and the whole text is kept.
    return padded.substr(0, padded.find('\0'));
}

CipherSettings Overridden(CipherSettings cipher, const Json& deployment) {
    if (const Json* key = deployment.Find("aesKey")) cipher.key = key->AsString();
    if (const Json* vector = deployment.Find("aesIVector")) cipher.vector = vector->AsString();
    return cipher;
}

}  // namespace

Bundle Bundle::Load(const ServerOptions& options, const CipherSettings& cipher) {
    const std::filesystem::path file = options.bundleFile.empty() ? BuiltAssetDir() / kBuiltBundle : options.bundleFile;
    // The build packs its bundle with the default cipher, whatever this deployment uses.
    const CipherSettings packedWith = options.bundleFile.empty() ? DefaultCipher() : cipher;
    Bundle bundle{.version = file.stem().string(),
                  .tables = ReadJson(file, [&](const std::string& text) { return Unpack(text, packedWith); })};
    if (!options.tablesFolder.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(options.tablesFolder)) {
            // Replaces the table as a whole, without merging rows, and adds it when the bundle has
            // none of that name.
            if (entry.path().extension() == ".json") bundle.tables[entry.path().stem().string()] = ReadJson(entry);
        }
    }
    // Must come after the replacements, or clients would get the old tables. It uses the
    // deployment's cipher even when the bundle was unpacked with the default one.
    bundle.text = Base64Encode(AesEncrypt(bundle.tables.Dump(), cipher.key, cipher.vector));
    return bundle;
}

CipherSettings DefaultCipher() {
    return Overridden({}, ReadJson(AssetDir() / kDeploymentFile));
}

CipherSettings ReadCipher(const std::filesystem::path& deploymentFile) {
    return Overridden(DefaultCipher(), ReadJson(deploymentFile));
}

}  // namespace tarvexo::server
