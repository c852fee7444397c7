// Records to and from JSON, from one field list:
//
//     struct Order { int id = 0; std::optional<std::string> code; };
//     TARVEXO_RECORD(Order, (), (id, code))
//
// Members are written in that order, bases first. A trailing underscore is dropped from a name (`switch_`). Enums are
// integers; an empty optional or pointer is null, and an empty `Omittable` is left out. Reading keeps the default of an
// absent member, ignores unknown ones, takes null for an empty text, list, map or record, and throws JsonError, naming
// the member, on any other mismatch. A type with a form of its own specialises JsonCodec. One list holds at most 52
// fields.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/io/json.h"

#define TARVEXO_RECORD(Type, Bases, Fields) BOOST_DESCRIBE_STRUCT(Type, Bases, Fields)

namespace tarvexo {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// static Json Write(const T&); static void Read(const Json&, T&);
template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

// Reads over `value`: members that the JSON lacks stay as they are.
template <class T>
void FromJson(const Json& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value, int indent = 0) {
    return ToJson(value).Dump(indent);
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

// Calls visit(name, field) for every field of a record, in order.
template <class T, class Visitor>
requires Record<std::remove_const_t<T>>
void ForEachField(T& record, Visitor&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        std::string_view name = field.name;
        if (name.ends_with('_')) name.remove_suffix(1);
        visit(name, record.*field.pointer);
    });
}

// An optional member that a record leaves out while it is empty, for a member that a peer's message does not have
// unless it has something to say.
template <class T>
struct Omittable : std::optional<T> {
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

namespace json_detail {

template <class T>
inline constexpr bool kIsOmittable = false;
template <class T>
inline constexpr bool kIsOmittable<Omittable<T>> = true;

[[noreturn]] void ThrowAt(std::string_view member, const JsonError& error);
int64_t ParseKey(const std::string& key);

template <class Integer>
Integer Narrow(int64_t value) {
    if (!std::in_range<Integer>(value)) throw JsonError("integer out of range");
    return static_cast<Integer>(value);
}

template <class T>
void ReadMember(const Json& object, std::string_view name, T& value) {
    const Json* member = object.Find(name);
    if (!member) return;
    try {
        FromJson(*member, value);
    } catch (const JsonError& error) {
        ThrowAt(name, error);
    }
}

struct MemberWriter {
    Json::Object& members;
    template <class T>
    void operator()(std::string_view name, const T& field) const {
        if constexpr (kIsOmittable<T>) {
            if (!field) return;
        }
        members.Append(std::string(name), ToJson(field));
    }
};

struct MemberReader {
    const Json& object;
    template <class T>
    void operator()(std::string_view name, T& field) const {
        ReadMember(object, name, field);
    }
};

}  // namespace json_detail

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }
};

template <class T>
requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_same_v<T, float>) {
            value = json.AsFloat();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = json.AsDouble();
        } else {
            value = json_detail::Narrow<T>(json.AsInt64());
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    static Json Write(T value) { return static_cast<int64_t>(value); }
    static void Read(const Json& json, T& value) { value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json)); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.IsNull()) value.emplace(FromJson<T>(json));
    }
};

template <class T>
struct JsonCodec<Omittable<T>> {
    static Json Write(const Omittable<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, Omittable<T>& value) {
        value.reset();
        if (!json.IsNull()) value.emplace(FromJson<T>(json));
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        value = json.IsNull() ? nullptr : std::make_shared<T>(FromJson<T>(json));
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& items) {
        Json::Array array;
        array.reserve(items.size());
        for (const T& item : items) array.push_back(ToJson(item));
        return array;
    }
    static void Read(const Json& json, std::vector<T>& items) {
        items.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.AsArray()) items.push_back(FromJson<T>(item));
    }
};

// Any map whose keys are texts, integers or enums.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct JsonCodec<Map> {
    using Key = typename Map::key_type;
    static constexpr bool kTextKeys = std::is_same_v<Key, std::string>;

    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            if constexpr (kTextKeys) {
                members.Append(key, ToJson(value));
            } else {
                members.Append(std::to_string(static_cast<int64_t>(key)), ToJson(value));
            }
        }
        return members;
    }
    static void Read(const Json& json, Map& map) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [key, value] : json.AsObject()) {
            if constexpr (kTextKeys) {
                FromJson(value, map[key]);
            } else {
                FromJson(value, map[FromJson<Key>(json_detail::ParseKey(key))]);
            }
        }
    }
};

template <Record T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json::Object members;
        ForEachField(record, json_detail::MemberWriter{members});
        return members;
    }
    static void Read(const Json& json, T& record) {
        if (json.IsNull()) return;
        if (!json.IsObject()) throw JsonError("expected an object");
        ForEachField(record, json_detail::MemberReader{json});
    }
};

}  // namespace tarvexo
