// Records to and from JSON text. Reading throws JsonError when the text does not fit the type.
#pragma once

#include <string>
#include <string_view>

#include "runtime/io/date_time.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

// As "yyyy/MM/dd HH:mm:ss".
template <>
struct JsonCodec<DateTime> {
    static Json Write(const DateTime& date);
    static void Read(const Json& json, DateTime& date);
};

struct SerializeUtil {
    static constexpr int kIndent = 2;

    template <class T>
    static std::string ToJson(const T& obj) {
        return ToJsonText(obj);
    }
    template <class T>
    static std::string ToJsonIndented(const T& obj) {
        return ToJsonText(obj, kIndent);
    }
    template <class T>
    static T ToObject(std::string_view json) {
        return FromJsonText<T>(json);
    }
};

}  // namespace tarvexo
