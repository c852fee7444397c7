// A JSON value that keeps its members in order and writes numbers in their shortest form.
// Reading a value as the wrong kind throws JsonError.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/io/ordered_map.h"

namespace tarvexo {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> Bool>
    Json(Bool value) : Json() {
        SetBool(value);
    }
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value) : Json() { SetInteger(static_cast<int64_t>(value)); }
    // Keeps the float's own shortest digits: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws JsonError with the line and column. Very deep nesting is refused.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // As Parse, but a container inside `builtDepth` others or more (the root is inside none, its items inside one) is
    // not built: it is kept as its text, as a Serialised value, read over once to check it. So a text costs little
    // however deeply it nests, and a reader that wants no more than `builtDepth` levels finds every part that goes
    // deeper.
    static Json ParseShallow(std::string_view text, size_t builtDepth);
    // The first `count` items of an array, each object among them with only those of `members` whose values are no
    // arrays or objects, and any other item null. The rest of the text is read over without being built, and the
    // reading stops at the last item wanted, so a long or deeply nested text costs little. Null for a text that is no
    // array, or not JSON as far as it was read.
    static Json ParseItems(std::string_view text, std::span<const std::string_view> members, size_t count);
    // Whether `text` is one JSON value nested at most `maxDepth` deep (which bounds the reading's recursion too). It is
    // read without being built.
    static bool IsValid(std::string_view text, size_t maxDepth);
    // A value that holds JSON text as it was already written, such as a stored one, and that Dump writes out as it
    // stands, so that it is never parsed and written again. The text must be one JSON value (see IsValid). Such a value
    // is none of the kinds below: to read into it, parse its Dump.
    static Json Serialised(std::string text);
    // Compact, or indented by `indent` spaces a level (serialised text as it stands). A number that is not finite is
    // written as null.
    std::string Dump(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // These two also accept a whole number written with a fraction, such as 3.0.
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    // A null value becomes an empty array or object.
    Array& AsArray();
    Object& AsObject();

    // A text without its quotes; anything else as its compact JSON.
    std::string Text() const;

    // Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // A null value when there is no such member.
    const Json& operator[](std::string_view key) const;
    // Adds the member when absent.
    Json& operator[](std::string_view key);
    const Json& operator[](size_t index) const;
    Json& operator[](size_t index);
    void Push(Json item);
    // Items or members; 0 for anything else.
    size_t Size() const;

    // Numbers are equal by value, objects whatever the order of their members.
    bool operator==(const Json& other) const;

    bool IsSerialised() const;

private:
    struct SerialisedText {
        std::string text;
        bool operator==(const SerialisedText&) const = default;
    };
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object, SerialisedText>;

    void SetBool(bool value);
    void SetInteger(int64_t value);
    template <class Kind>
    const Kind& Require(const char* wanted) const;
    void Write(std::string& out, int indent, int depth) const;

    Value value_;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

}  // namespace tarvexo
