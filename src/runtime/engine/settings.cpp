/*
 * Keeps the values in one process-wide map and writes them whole, as one JSON object with sections
 * by type. Open sets the file and fills the map. A change sets a due time, FlushWhenDue compares
 * it with the clock, and Flush writes and clears it. Until Open has given a file, Flush returns
 * early, and Open replaces the whole store, so values set before it are dropped.
 */
#include "runtime/engine/settings.h"

#include <cmath>
#include <map>
#include <optional>
#include <variant>

#include "runtime/engine/log.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/time.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr double kFlushDelay = 0.5;
constexpr double kRetryDelay = 30.0;
constexpr int kIndent = 2;

// The file's sections. Text that is not UTF-8 cannot stand in JSON, so it is kept as Base64.
constexpr std::string_view kInts = "ints";
constexpr std::string_view kFloats = "floats";
constexpr std::string_view kTexts = "texts";
constexpr std::string_view kBytes = "bytes";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    std::filesystem::path file;
    std::optional<double> flushAt;
};

Store& State() {
    return ProcessWide<Store>();
}

// The first change sets the time and later ones leave it, so steady changes cannot put the write
// off: changes at 10.0 and 10.4 are both due at 10.5. The later time set after a failed write
// stands in the same way.
void MarkChanged() {
    if (!State().flushAt) State().flushAt = Time::PreciseUnscaledNow() + kFlushDelay;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = State().values.find(key);
    // Null for a value of another type, so an int 3 read as a float gives the fallback, not 3.0.
    const T* value = found == State().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto [entry, added] = State().values.try_emplace(std::string(key));
    // A new entry starts as the int 0, the variant's first type. Without the test of `added`,
    // setting a new key to 0 would look like no change and would not be scheduled for writing.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    MarkChanged();
}

Json Encode(const Values& values) {
    Json json = Json::Object();
    for (const auto& [key, value] : values) {
        if (const int* whole = std::get_if<int>(&value)) {
            json[kInts][key] = *whole;
        } else if (const float* number = std::get_if<float>(&value)) {
            // JSON has no infinity or NaN, so such a float lasts only until the store is next
            // loaded; then its key is absent.
            if (std::isfinite(*number)) json[kFloats][key] = *number;
        } else if (const auto& text = std::get<std::string>(value); EncodeUtf8(DecodeUtf8(text)) == text) {
            json[kTexts][key] = text;
        } else {
            json[kBytes][key] = Base64Encode(text);
        }
    }
    return json;
}

Values Decode(const Json& json) {
    Values values;
    for (const auto& [section, entries] : json.AsObject()) {
        for (const auto& [key, value] : entries.AsObject()) {
            if (section == kInts) values[key] = value.AsInt();
            if (section == kFloats) values[key] = value.AsFloat();
            if (section == kTexts) values[key] = value.AsString();
            // Bad Base64 costs only this one value, which becomes an empty text; the rest of the
            // file still loads.
            if (section == kBytes) values[key] = Base64Decode(value.AsString()).value_or("");
        }
    }
    return values;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float Settings::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
bool Settings::HasKey(std::string_view key) {
    return State().values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
    if (State().values.erase(std::string(key)) > 0) MarkChanged();
}

void Settings::DeleteAll() {
    State().values.clear();
    MarkChanged();
}

void Settings::Flush() {
    Store& store = State();
    if (!store.flushAt || store.file.empty()) return;
    // Cleared before the write, so that the handler below can set a new time and a success leaves
    // nothing due.
    store.flushAt.reset();
    try {
        // The game keeps its player's account id here, and that opens the account.
        WriteFileAtomic(store.file, Encode(store.values).Dump(kIndent), FileAccess::OwnerOnly);
    } catch (const FileError& error) {
        store.flushAt = Time::PreciseUnscaledNow() + kRetryDelay;
        Log::Error(std::string("The settings were not saved: ") + error.what());
    }
}

void Settings::Open(const std::filesystem::path& file) {
    State() = {.file = file};
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        // Assigned only once Decode has returned, so a failure halfway leaves the store empty
        // rather than half filled.
        State().values = Decode(Json::Parse(ReadFile(file)));
    } catch (const std::runtime_error& error) {
        // Moved away because the next flush writes to `file` and would replace what is left of the
        // old settings.
        const std::string aside = file.string() + ".broken";
        std::filesystem::rename(file, aside, ignored);
        Log::Error(file.string() + ": " + error.what() + "; set aside as " + aside);
    }
}

void Settings::FlushWhenDue() {
    const auto& flushAt = State().flushAt;
    if (flushAt && Time::PreciseUnscaledNow() >= *flushAt) Flush();
}

void Settings::Close() {
    // Must come before the reset, which drops the values, the file and the due time.
    Flush();
    State() = {};
}

}  // namespace tarvexo
