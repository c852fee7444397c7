// The player record: everything about a player that the server keeps from one run to the next.
// Game code reaches it through PreferencesMgr, which uploads what changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/prefs/player_record_fields.h"
#include "game/app/prefs/record_elements.h"
#include "runtime/io/json.h"

namespace tarvexo {

struct Preferences {
#define TARVEXO_VALUE(Type, key, Name, initial) Type key = initial;
#define TARVEXO_COLLECTION(Type, key, Name) Type key;
#define TARVEXO_BIG_NUMBER(key, Name) std::string key = "0";
    TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_VALUE, TARVEXO_COLLECTION, TARVEXO_BIG_NUMBER)
#undef TARVEXO_VALUE
#undef TARVEXO_COLLECTION
#undef TARVEXO_BIG_NUMBER

    // A key that is absent or null keeps its default and an unknown one is ignored.
    // Throws when `record` is neither an object nor null, or a key has the wrong type.
    static Preferences Read(const Json& record);
    // The value of one field; throws for a key that the record does not have.
    Json Field(std::string_view key) const;
};

// The record's keys, which are also the ids of its change events.
namespace PreferencesMsg {
#define TARVEXO_KEY(key, ...) inline constexpr const char* key = #key;
#define TARVEXO_TYPED_KEY(Type, key, ...) TARVEXO_KEY(key)
TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_TYPED_KEY, TARVEXO_TYPED_KEY, TARVEXO_KEY)
#undef TARVEXO_TYPED_KEY
#undef TARVEXO_KEY
}  // namespace PreferencesMsg

}  // namespace tarvexo
