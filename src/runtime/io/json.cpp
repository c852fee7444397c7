/*
 * Holds one JSON value as a variant and reads, changes, compares and writes it. A read as the
 * wrong kind ends in Require, which throws a JsonError naming the kind wanted and the kind found.
 * A null value turns into a container when it is first written to by key or by Push, so a tree can
 * be built by plain assignment. Dump walks the tree through Write, which calls itself for items
 * and members and appends everything to one string.
 */
#include "runtime/io/json.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "runtime/io/json_record.h"
#include "runtime/io/text.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    // Each round copies a plain run and then handles one other character: a"b gives the run a, the
    // escape \" and, in the next round, the run b.
    for (size_t at = 0; at < text.size();) {
        // Plain ASCII, most of a text, goes in one piece.
        const size_t plain = at;
        while (at < text.size()) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c < ' ' || c == '"' || c == '\\' || c >= 0x80) break;
            ++at;
        }
        out.append(text, plain, at - plain);
        if (at == text.size()) break;
        // Decoding replaces broken sequences, so that the output is always valid UTF-8.
        const char32_t code = NextCodePoint(text, at);
        switch (code) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (code < ' ') {
                    out += fmt::format("\\u{:04x}", static_cast<int>(code));
                } else {
                    AppendUtf8(out, code);
                }
        }
    }
    out += '"';
}

void WriteNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const std::string digits = fmt::format("{}", value);
    out += digits;
    // A whole double such as 3 gets ".0", so that it is read back as a double and not as an
    // integer. Digits with an exponent, such as 1e+300, already show that and stay as they are.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

// An indent of 2 at depth 3 gives a line break and six spaces; an indent of 0 means compact output
// and adds nothing.
void BreakLine(std::string& out, int indent, int depth) {
    if (indent == 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * depth), ' ');
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Plain widening would turn 0.1f into a double that is written 0.10000000149011612.
Json::Json(float value) : value_(FloatToDouble(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, because `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    Json taken(std::move(other));
    value_ = std::move(taken.value_);
    return *this;
}

void Json::SetBool(bool value) {
    value_ = value;
}
void Json::SetInteger(int64_t value) {
    value_ = value;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}
bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(value_);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value_);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(value_);
}
bool Json::IsSerialised() const {
    return std::holds_alternative<SerialisedText>(value_);
}

// The text is stored unchecked, and whatever it holds goes straight into the output of Dump, so a
// malformed one would spoil the whole document around it.
Json Json::Serialised(std::string text) {
    Json json;
    json.value_ = SerialisedText{std::move(text)};
    return json;
}

template <class Kind>
const Kind& Json::Require(const char* wanted) const {
    // Indexed by the variant's index, so the names must stand in the same order as the
    // alternatives of Value.
    static constexpr const char* kKindNames[] = {"null",   "a boolean", "an integer", "a number",
                                                 "a text", "an array",  "an object",  "serialised JSON"};
    if (const Kind* value = std::get_if<Kind>(&value_)) return *value;
    throw JsonError(fmt::format("expected {}, found {}", wanted, kKindNames[value_.index()]));
}

bool Json::AsBool() const {
    return Require<bool>("a boolean");
}

int Json::AsInt() const {
    return json_detail::Narrow<int>(AsInt64());
}

int64_t Json::AsInt64() const {
    const double* number = std::get_if<double>(&value_);
    // So 3.0 reads as 3, while 3.5 falls through to Require and throws. The range test must come
    // before the cast, which is undefined for a double that int64_t cannot hold; infinity passes
    // the trunc test but fails this one.
    if (number && *number == std::trunc(*number) && std::abs(*number) < 0x1p63) return static_cast<int64_t>(*number);
    return Require<int64_t>("an integer");
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded here: 9007199254740993 becomes 9007199254740992.
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value_)) : Require<double>("a number");
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // Converting a double beyond float's range would be undefined, so it is refused first,
    // infinity included. A NaN compares false and passes.
    if (std::abs(value) > FLT_MAX) throw JsonError("number out of range");
    return static_cast<float>(value);
}

const std::string& Json::AsString() const {
    return Require<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return Require<Array>("an array");
}
const Json::Object& Json::AsObject() const {
    return Require<Object>("an object");
}

Json::Array& Json::AsArray() {
    if (IsNull()) value_ = Array();
    // as_const picks the const overload, which does the kind check; without it this method would
    // call itself forever.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

Json::Object& Json::AsObject() {
    if (IsNull()) value_ = Object();
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

std::string Json::Text() const {
    return IsString() ? AsString() : Dump();
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives each call, so a reference to it stays valid and lookups can be
    // chained: json["a"]["b"] is null when "a" is absent.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

// Even a mere read through this overload adds a null member when the key is absent, and turns a
// null value into an object. Use Find or a const reference to look without changing.
Json& Json::operator[](std::string_view key) {
    return AsObject()[std::string(key)];
}

const Json& Json::operator[](size_t index) const {
    if (index >= AsArray().size()) throw JsonError(fmt::format("no item {}", index));
    return AsArray()[index];
}

// Goes through the const overload, so unlike access by key it adds nothing: a null value throws,
// and so does an index past the end.
Json& Json::operator[](size_t index) {
    return const_cast<Json&>(std::as_const(*this)[index]);
}

void Json::Push(Json item) {
    AsArray().push_back(std::move(item));
}

size_t Json::Size() const {
    if (IsArray()) return AsArray().size();
    return IsObject() ? AsObject().size() : 0;
}

bool Json::operator==(const Json& other) const {
    // Makes 3 equal to 3.0, which the variant's own comparison would call different because the
    // alternatives differ.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    if (!IsObject() || !other.IsObject()) return value_ == other.value_;
    // With equal sizes and no repeated keys, finding each member of one object in the other is
    // enough to prove them equal.
    return Size() == other.Size() && std::all_of(AsObject().begin(), AsObject().end(), [&](const auto& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
    const auto writeAll = [&](char open, const auto& items, char close, const auto& writeOne) {
        out += open;
        for (const auto& item : items) {
            // `item` refers to the element itself, so its address tells whether it is the first,
            // which takes no comma.
            if (&item != &*items.begin()) out += ',';
            BreakLine(out, indent, depth + 1);
            writeOne(item);
        }
        // An empty container skips this and stays "[]" or "{}" even when indented.
        if (!items.empty()) BreakLine(out, indent, depth);
        out += close;
    };

    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        // Has to be tested before IsNumber, which is true for integers too and would have 3
        // written as "3.0".
        out += std::to_string(AsInt64());
    } else if (IsNumber()) {
        WriteNumber(out, AsDouble());
    } else if (IsString()) {
        WriteString(out, AsString());
    } else if (IsSerialised()) {
        out += std::get<SerialisedText>(value_).text;
    } else if (IsArray()) {
        writeAll('[', AsArray(), ']', [&](const Json& item) { item.Write(out, indent, depth + 1); });
    } else {
        // Only objects are left here. A new alternative in Value needs its own branch above, or
        // AsObject throws.
        writeAll('{', AsObject(), '}', [&](const Object::value_type& member) {
            WriteString(out, member.first);
            out += indent ? ": " : ":";
            member.second.Write(out, indent, depth + 1);
        });
    }
}

std::ostream& operator<<(std::ostream& out, const Json& json) {
    return out << json.Dump();
}

// Puts the member's name in front of the message. Applied again by an enclosing level, it builds a
// path such as "window: width: expected an integer, found null".
void json_detail::ThrowAt(std::string_view member, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", member, error.what()));
}

int64_t json_detail::ParseKey(const std::string& key) {
    if (const auto value = ParseInt64(key)) return *value;
    throw JsonError("expected an integer key");
}

}  // namespace tarvexo
