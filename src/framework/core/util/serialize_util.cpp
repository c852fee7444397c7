/*
 * Stores dates in JSON as text to the second, so fractions of a second are not written.
 */
#include "framework/core/util/serialize_util.h"

namespace tarvexo {

Json JsonCodec<DateTime>::Write(const DateTime& date) {
    return date.ToString("yyyy/MM/dd HH:mm:ss");
}

void JsonCodec<DateTime>::Read(const Json& json, DateTime& date) {
    const auto parsed = DateTime::Parse(json.AsString());
    // Throwing before the assignment leaves the caller's date unchanged.
    if (!parsed) throw JsonError("expected a date");
    date = *parsed;
}

}  // namespace tarvexo
