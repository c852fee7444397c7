#include "game/app/prefs/preferences.h"

#include <optional>
#include <stdexcept>

#include "framework/core/util/big_integer.h"
#include "runtime/engine/log.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Calls visit(key, field) for every field, in order.
template <class RecordType, class Visitor>
void VisitFields(RecordType& record, Visitor visit) {
#define TARVEXO_VISIT(key, ...) visit(PreferencesMsg::key, record.key);
#define TARVEXO_VISIT_TYPED(Type, key, ...) TARVEXO_VISIT(key)
    TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_VISIT_TYPED, TARVEXO_VISIT_TYPED, TARVEXO_VISIT)
#undef TARVEXO_VISIT_TYPED
#undef TARVEXO_VISIT
}

}  // namespace

Preferences Preferences::Read(const Json& record) {
    if (!record.IsObject() && !record.IsNull()) throw JsonError("the player record is not an object");
    Preferences preferences;
    VisitFields(preferences, [&record](const char* key, auto& field) {
        if (record[key].IsNull()) return;
        try {
            FromJson(record[key], field);
        } catch (const JsonError& error) {
            // An unreadable board costs one game; it must not lock the player out.
            if (std::string_view(key) != PreferencesMsg::blockEntities) {
                throw JsonError(Format("{0}: {1}", key, error.what()));
            }
            Log::Warning(Format("The saved board is dropped: {0}", error.what()));
            field = {};
        }
    });
    // Parsed here, so that bad digits are refused with the rest instead of failing some later read.
    for (std::string* number : {&preferences._coin, &preferences._acc_coin}) *number = BigInteger(*number).ToString();
    return preferences;
}

Json Preferences::Field(std::string_view key) const {
    std::optional<Json> value;
    VisitFields(*this, [&](const char* fieldKey, const auto& field) {
        if (key == fieldKey) value = ToJson(field);
    });
    if (!value) throw std::out_of_range(Format("the player record has no field {0}", key));
    return *value;
}

}  // namespace tarvexo
