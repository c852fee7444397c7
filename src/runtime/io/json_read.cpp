// Reads JSON text into values in one pass, strictly (UTF-8 included), each list allocated once at its size, and reads
// over what is not to be built without building it: what a server receives from anyone costs little, whatever its
// shape.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo {
namespace {

// Values are written and destroyed recursively, so untrusted text must not nest without bound.
constexpr size_t kMaxDepth = 128;
// Objects of up to this many members look for a repeated name among those before; larger ones through a table.
constexpr size_t kFewMembers = 8;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Reader {
public:
    // A reading that builds nothing deep may read over any depth.
    Reader(std::string_view text, size_t builtDepth, size_t maxDepth = kMaxDepth)
        : text_(text), builtDepth_(builtDepth), maxDepth_(maxDepth) {
        if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    }

    Json Read() {
        Json value = Value(0);
        SkipSpace();
        if (at_ != text_.size()) Fail("unexpected text after the value");
        return value;
    }

    // See Json::IsValid: reads the value over, building nothing.
    void Check() {
        Skip(0);
        SkipSpace();
        if (at_ != text_.size()) Fail("unexpected text after the value");
    }

    // See Json::ParseItems.
    Json Items(std::span<const std::string_view> members, size_t count) {
        if (count == 0) return Json(Json::Array());
        SkipSpace();
        if (Peek() != '[') return Json();
        ++at_;
        Json::Array items;
        SkipSpace();
        if (Peek() == ']') return Json(std::move(items));
        for (;;) {
            SkipSpace();
            if (Peek() == '{') {
                items.push_back(Picked(members));
            } else {
                Skip(1);
                items.emplace_back();
            }
            if (items.size() == count) break;
            SkipSpace();
            if (Peek() == ']') break;
            Expect(',', "expected ',' or ']'");
        }
        return Json(std::move(items));
    }

private:
    // An item's members of `members` whose values are neither arrays nor objects.
    Json Picked(std::span<const std::string_view> members) {
        Json::Object picked;
        EachMember([&](std::string name) {
            SkipSpace();
            const bool wanted = Peek() != '[' && Peek() != '{' && std::ranges::find(members, name) != members.end();
            if (!wanted) {
                Skip(2);
            } else if (Json* before = picked.Find(name)) {
                *before = Value(2);
            } else {
                picked.Append(std::move(name), Value(2));
            }
        });
        return Json(std::move(picked));
    }

    // At an object's opening brace: reads each member's name and colon, then `value(name)`, which reads the value;
    // stops after the closing brace.
    template <class ReadValue>
    void EachMember(ReadValue&& value) {
        ++at_;
        SkipSpace();
        if (Peek() == '}') {
            ++at_;
            return;
        }
        do {
            SkipSpace();
            if (Peek() != '"') Fail("expected a member's name");
            std::string name;
            String(&name);
            Expect(':', "expected ':'");
            value(std::move(name));
            SkipSpace();
        } while (Peek() == ',' && ++at_);
        Expect('}', "expected ',' or '}'");
    }

    [[noreturn]] void Fail(const char* what) const {
        size_t line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < at_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        throw JsonError(fmt::format("parse error at line {}, column {}: {}", line, at_ - lineStart + 1, what));
    }

    int Peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }

    void SkipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++at_;
        }
    }

    void Expect(char c, const char* what) {
        SkipSpace();
        if (Peek() != static_cast<unsigned char>(c)) Fail(what);
        ++at_;
    }

    void Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) Fail("invalid literal");
        at_ += word.size();
    }

    // The value that begins after any space; containers deeper than builtDepth_ are kept as their text.
    Json Value(size_t depth) {
        SkipSpace();
        switch (Peek()) {
            case '[':
            case '{':
                if (depth >= builtDepth_) return Unbuilt(depth);
                return Peek() == '[' ? List(depth + 1) : Members(depth + 1);
            case '"': {
                std::string text;
                String(&text);
                return Json(std::move(text));
            }
            case 't':
                Word("true");
                return Json(true);
            case 'f':
                Word("false");
                return Json(false);
            case 'n':
                Word("null");
                return Json();
            default:
                return Number(true);
        }
    }

    void Enter(size_t depth) const {
        if (depth > maxDepth_) Fail("nested too deeply");
    }

    Json List(size_t depth) {
        Enter(depth);
        ++at_;
        Json::Array items;
        SkipSpace();
        if (Peek() == ']') {
            ++at_;
            return Json(std::move(items));
        }
        do {
            items.push_back(Value(depth));
            SkipSpace();
        } while (Peek() == ',' && ++at_);
        Expect(']', "expected ',' or ']'");
        return Json(std::move(items));
    }

    Json Members(size_t depth) {
        Enter(depth);
        Json::Object members;
        EachMember([&](std::string name) { members.Append(std::move(name), Value(depth)); });
        KeepLastOfEachName(members);
        return Json(std::move(members));
    }

    // A name given twice keeps the place of its first and the value of its last, without a cost that grows faster than
    // the object.
    static void KeepLastOfEachName(Json::Object& members) {
        const size_t count = members.size();
        if (count < 2) return;
        const auto name = [&](size_t i) -> const std::string& {
            return members.begin()[static_cast<ptrdiff_t>(i)].first;
        };
        std::vector<size_t> first(count);
        bool repeats = false;
        if (count <= kFewMembers) {
            for (size_t i = 0; i < count; ++i) {
                first[i] = i;
                for (size_t j = 0; j < i; ++j) {
                    if (name(j) == name(i)) {
                        first[i] = j;
                        repeats = true;
                        break;
                    }
                }
            }
        } else {
            size_t slots = 1;
            while (slots < 2 * count) slots *= 2;
            std::vector<size_t> table(slots, count);
            for (size_t i = 0; i < count; ++i) {
                size_t slot = std::hash<std::string>()(name(i)) & (slots - 1);
                while (table[slot] != count && name(table[slot]) != name(i)) slot = (slot + 1) & (slots - 1);
                if (table[slot] == count) table[slot] = i;
                first[i] = table[slot];
                repeats = repeats || first[i] != i;
            }
        }
        if (!repeats) return;
        Json::Object kept;
        std::vector<size_t> place(count);
        for (size_t i = 0; i < count; ++i) {
            auto& [key, value] = members.begin()[static_cast<ptrdiff_t>(i)];
            if (first[i] == i) {
                place[i] = kept.size();
                kept.Append(std::move(key), std::move(value));
            } else {
                kept.begin()[static_cast<ptrdiff_t>(place[first[i]])].second = std::move(value);
            }
        }
        members = std::move(kept);
    }

    // A container past the depth that is built: read over once and kept as its text.
    Json Unbuilt(size_t depth) {
        const size_t start = at_;
        Skip(depth);
        return Json::Serialised(std::string(text_.substr(start, at_ - start)));
    }

    // Reads a value over without building it, and without recursion, however deeply it nests. The containers that it
    // is in are the first `open` of closers_.
    void Skip(size_t depth) {
        size_t open = 0;
        for (;;) {
            // A value is due here: containers open until one holds something else, or is empty.
            SkipSpace();
            int c = Peek();
            bool closed = false;
            while (c == '[' || c == '{') {
                Enter(depth + open + 1);
                if (open == closers_.size()) closers_.resize(2 * open + 16);
                closers_[open++] = c == '[' ? ']' : '}';
                ++at_;
                SkipSpace();
                c = Peek();
                if (c == static_cast<unsigned char>(closers_[open - 1])) {
                    ++at_;
                    --open;
                    closed = true;
                    break;
                }
                if (closers_[open - 1] == '}') {
                    Name();
                    SkipSpace();
                    c = Peek();
                }
            }
            if (!closed) {
                if (c == '"') {
                    String(nullptr);
                } else if (c == 't') {
                    Word("true");
                } else if (c == 'f') {
                    Word("false");
                } else if (c == 'n') {
                    Word("null");
                } else {
                    Number(false);
                }
            }
            // Then a comma, or the end of one container or more.
            for (;;) {
                if (open == 0) return;
                SkipSpace();
                c = Peek();
                if (c == ',') {
                    ++at_;
                    if (closers_[open - 1] == '}') Name();
                    break;
                }
                if (c != static_cast<unsigned char>(closers_[open - 1])) Fail("expected ',' or a container's end");
                ++at_;
                --open;
            }
        }
    }

    // A member's name and its colon, read over.
    void Name() {
        SkipSpace();
        if (Peek() != '"') Fail("expected a member's name");
        String(nullptr);
        Expect(':', "expected ':'");
    }

    bool Digits() {
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    // A whole number that fits 64 bits is an integer; any other a double. One too large for a double is refused.
    Json Number(bool build) {
        const size_t start = at_;
        if (Peek() == '-') ++at_;
        if (Peek() == '0') {
            ++at_;
        } else if (!Digits()) {
            Fail("invalid literal");
        }
        bool isWhole = true;
        if (Peek() == '.') {
            ++at_;
            if (!Digits()) Fail("invalid number: expected a digit after '.'");
            isWhole = false;
        }
        const bool hasExponent = Peek() == 'e' || Peek() == 'E';
        if (hasExponent) {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!Digits()) Fail("invalid number: expected a digit in the exponent");
            isWhole = false;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        // Nothing shorter than this can pass the range of a double.
        constexpr size_t kSafeDigits = 300;
        if (!build && !hasExponent && at_ - start < kSafeDigits) return Json();
        if (isWhole) {
            int64_t whole = 0;
            if (std::from_chars(first, last, whole).ec == std::errc()) return build ? Json(whole) : Json();
        }
        double value = 0;
        if (std::from_chars(first, last, value).ec != std::errc()) {
            // Out of range: an underflow is a number near zero, an overflow none.
            value = std::strtod(std::string(first, last).c_str(), nullptr);
            if (!std::isfinite(value)) Fail("number overflow");
        }
        return build ? Json(value) : Json();
    }

    // Four hex digits after "\u".
    unsigned Hex() {
        if (at_ + 4 > text_.size()) Fail("invalid string: '\\u' must be followed by 4 hex digits");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) Fail("invalid string: '\\u' must be followed by 4 hex digits");
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return value;
    }

    static void AppendCode(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // After the backslash.
    void Escape(std::string* out) {
        const int c = Peek();
        ++at_;
        char plain = 0;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                plain = static_cast<char>(c);
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u': {
                unsigned code = Hex();
                if (code >= 0xDC00 && code <= 0xDFFF) Fail("invalid string: a lone low surrogate");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (text_.substr(at_, 2) != "\\u")
                        Fail("invalid string: a high surrogate must be followed by a low");
                    at_ += 2;
                    const unsigned low = Hex();
                    if (low < 0xDC00 || low > 0xDFFF)
                        Fail("invalid string: a high surrogate must be followed by a low");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                if (out) AppendCode(*out, code);
                return;
            }
            default:
                Fail("invalid string: forbidden character after backslash");
        }
        if (out) *out += plain;
    }

    // One UTF-8 sequence of more than one byte, its first byte at at_: no overlong form, surrogate or code above
    // U+10FFFF.
    void Sequence(int lead) {
        int length = 0;
        int low = 0x80;
        int high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail("invalid string: ill-formed UTF-8 byte");
        }
        ++at_;
        for (int i = 0; i < length; ++i, ++at_, low = 0x80, high = 0xBF) {
            if (Peek() < low || Peek() > high) Fail("invalid string: ill-formed UTF-8 byte");
        }
    }

    // At the opening quote; the text goes into `out` unless it is null.
    void String(std::string* out) {
        ++at_;
        for (;;) {
            // Most of a text is plain, and is taken in one piece.
            const size_t start = at_;
            while (at_ < text_.size()) {
                const auto plain = static_cast<unsigned char>(text_[at_]);
                if (plain < 0x20 || plain == '"' || plain == '\\' || plain >= 0x80) break;
                ++at_;
            }
            if (out) out->append(text_.data() + start, at_ - start);
            const int c = Peek();
            if (c < 0) Fail("invalid string: missing closing quote");
            if (c < 0x20) Fail("invalid string: control character must be escaped");
            if (c == '"') {
                ++at_;
                return;
            }
            if (c == '\\') {
                ++at_;
                Escape(out);
            } else {
                const size_t from = at_;
                Sequence(c);
                if (out) out->append(text_.data() + from, at_ - from);
            }
        }
    }

    std::string_view text_;
    size_t builtDepth_;
    size_t maxDepth_;
    size_t at_ = 0;
    std::vector<Json> items_;
    std::string closers_;
};

}  // namespace

bool Json::IsValid(std::string_view text, size_t maxDepth) {
    // The text is sent on inside other JSON as it stands, where a byte order mark would not be.
    if (text.starts_with(kByteOrderMark)) return false;
    try {
        Reader(text, 0, maxDepth).Check();
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

Json Json::ParseShallow(std::string_view text, size_t builtDepth) {
    return Reader(text, builtDepth).Read();
}

Json Json::ParseItems(std::string_view text, std::span<const std::string_view> members, size_t count) {
    try {
        return Reader(text, kMaxDepth, std::numeric_limits<size_t>::max()).Items(members, count);
    } catch (const JsonError&) {
        return Json();
    }
}

}  // namespace tarvexo
