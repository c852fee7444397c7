/*
 * Keeps the installation's record in one JSON file. Open returns the stored record when it parses
 * and holds both ids; otherwise it makes a new one and saves it before returning, so that the next
 * start finds the same ids.
 */
#include "host/install_record.h"

#include "runtime/engine/log.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/json_record.h"

namespace tarvexo::host {

TARVEXO_RECORD(InstallRecord, (), (aid, umid, token, referrer, signedInWith))

namespace {

constexpr size_t kIdBytes = 16;
constexpr const char* kReferrer = "source=desktop";

// With a seed, the id is the first 16 bytes of a hash over purpose and seed, such as "aid7" for
// seed 7, so it repeats between runs yet differs by purpose.
std::string NewId(const std::string& purpose, std::optional<uint64_t> seed) {
    return HexEncode(seed ? Sha256(purpose + std::to_string(*seed)).substr(0, kIdBytes) : SecureRandomBytes(kIdBytes));
}

std::optional<InstallRecord> Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = TryReadFile(file);
    if (!text) return std::nullopt;
    try {
        auto record = FromJsonText<InstallRecord>(*text);
        // Thrown to share the path of malformed text; an empty token passes.
        if (record.aid.empty() || record.umid.empty()) throw JsonError("the ids are missing");
        return record;
    } catch (const JsonError& error) {
        Log::Warning("[Host]" + file.string() + " is unreadable and is made anew: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

InstallRecord InstallRecord::Open(const std::filesystem::path& file, std::optional<uint64_t> seed) {
    if (std::optional<InstallRecord> stored = Read(file)) return *stored;
    const InstallRecord record{
        .aid = NewId("aid", seed), .umid = NewId("umid", seed), .token = NewId("token", seed), .referrer = kReferrer};
    record.Save(file);
    return record;
}

void InstallRecord::Save(const std::filesystem::path& file) const {
    WriteFileAtomic(file, ToJsonText(*this));
}

}  // namespace tarvexo::host
