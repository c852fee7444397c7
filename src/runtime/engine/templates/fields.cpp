/*
 * Turns attribute texts into values, finds the objects and assets they refer to, and keeps the
 * lists of fields and component classes. The parsers and helpers reject bad text through Reject,
 * whose std::invalid_argument quotes it and says what was expected. The codecs in the header call
 * ParseValue and the field_detail functions. Each component type's FieldList is built on first
 * request and kept for the process.
 */
#include "runtime/engine/templates/fields.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/engine/draw/palette.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// ProcessWide is asked for by type alone, so a struct of its own keeps this map apart from any
// other of the same shape.
struct Registry : std::map<std::string, const ComponentType*, std::less<>> {};
struct DescribedTypes : std::map<const ComponentType*, FieldList> {};

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(expected));
}

template <class T>
T OrReject(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value) Reject(text, expected);
    return *value;
}

// Commas count as spaces, so "1,2 3" gives three numbers. An error quotes the whole text, not just
// the word that failed.
std::vector<float> ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most,
                                std::string_view expected) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(ReplaceAll(text, ",", " "))) {
        numbers.push_back(OrReject(ParseFloat(word), text, expected));
    }
    if (numbers.size() < fewest || numbers.size() > most) Reject(text, expected);
    return numbers;
}

// The channel advances even when its number is NaN, so the parts stay aligned: NaN, 5 on a Vec2 of
// (1, 2) gives (1, 5). Takes at most four parts, the size of Channels.
void BlendInto(const Channels& channels, std::initializer_list<float*> parts) {
    auto channel = channels.begin();
    for (float* part : parts) {
        if (!std::isnan(*channel)) *part = *channel;
        ++channel;
    }
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Reject(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    // OrReject throws before the assignment, so a rejected text leaves the old value in place.
    value = OrReject(ParseInt(text), text, "a whole number");
}
void ParseValue(std::string_view text, float& value) {
    value = OrReject(ParseFloat(text), text, "a number");
}
void ParseValue(std::string_view text, double& value) {
    value = OrReject(ParseDouble(text), text, "a number");
}
void ParseValue(std::string_view text, std::string& value) {
    value = ReplaceAll(text, "\\n", "\n");
}
void ParseValue(std::string_view text, Color& value) {
    value = OrReject(FindColor(text), text, "a colour");
}
void ParseValue(std::string_view text, Ease& value) {
    value = OrReject(ParseEase(text), text, "an ease");
}

void ParseValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text, 1, 2, "one or two numbers");
    // With one number, front and back are the same element, so "3" gives (3, 3).
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
    const std::vector<float> numbers = ParseNumbers(text, 1, 3, "one to three numbers");
    // "1 2" over a value whose z is 7 gives (1, 2, 7).
    value = numbers.size() == 1 ? Vec3(numbers[0])
                                : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z);
}

void ParseValue(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ParseNumbers(text, 4, 4, "four numbers");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

namespace field_detail {

void Blend(const Channels& channels, float& value) {
    BlendInto(channels, {&value});
}
void Blend(const Channels& channels, Vec2& value) {
    BlendInto(channels, {&value.x, &value.y});
}
void Blend(const Channels& channels, Vec3& value) {
    BlendInto(channels, {&value.x, &value.y, &value.z});
}
void Blend(const Channels& channels, Color& value) {
    BlendInto(channels, {&value.r, &value.g, &value.b, &value.a});
}

// Searches outwards from `from`, so the nearest match wins. In each scope it first takes the
// reference as a path from there. Failing that, "head/title" looks for a descendant "head" at any
// depth and then for "title" beneath it. If that "head" has no "title", the search goes on in the
// parent's scope, without trying another "head" in this one.
SceneObject& ResolveObject(SceneObject& from, std::string_view reference) {
    const std::size_t slash = reference.find('/');
    for (SceneObject* scope = &from; scope; scope = scope->Parent()) {
        SceneObject* found = scope->Find(reference);
        if (!found) {
            found = scope->FindDescendant(reference.substr(0, slash));
            if (found && slash != std::string_view::npos) found = found->Find(reference.substr(slash + 1));
        }
        if (found) return *found;
    }
    Reject(reference, "an object of this template");
}

AssetPtr RequireAsset(std::string_view path, AssetKind kind) {
    AssetPtr asset = Resources::Load(path, kind);
    if (!asset) Reject(path, "an asset that can be loaded");
    return asset;
}

// A semicolon lets items hold spaces: "a b" gives two items, "1 2; 3 4" gives "1 2" and "3 4", and
// "1 2;" gives the single item "1 2". Blank items between semicolons are dropped.
std::vector<std::string> SplitList(std::string_view text) {
    if (text.find(';') == std::string_view::npos) return SplitWords(text);
    std::vector<std::string> items;
    for (const std::string& item : Split(text, ';')) {
        if (!Trim(item).empty()) items.emplace_back(Trim(item));
    }
    return items;
}

// The position is the result, and AddEnum casts it to the enumeration, so the names must be in the
// order of its members.
int IndexOfName(const std::vector<std::string_view>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Reject(name, "one of: " + Join({names.begin(), names.end()}, ", "));
    return static_cast<int>(found - names.begin());
}

}  // namespace field_detail

FieldList& FieldList::Add(Field field) {
    // Must go at the end: the Add templates set `animate` on fields.back() right after this call.
    fields.push_back(std::move(field));
    return *this;
}

// The first field of that name wins. The pointer leads into `fields`, so a later Add may
// invalidate it.
const FieldList::Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const FieldList& FieldList::Of(const ComponentType& type) {
    // Map entries do not move, so a returned reference holds while other types are added. A type
    // without `describe` gets an empty list.
    const auto [entry, isNew] = ProcessWide<DescribedTypes>().try_emplace(&type);
    if (isNew && type.describe) type.describe(entry->second);
    return entry->second;
}

bool ComponentRegistry::Add(std::string_view element, const ComponentType& type) {
    // emplace keeps an existing entry, so adding the same class again is harmless, while a second
    // class of that name throws. Under TARVEXO_COMPONENT this runs while statics are initialised,
    // where the throw ends the program. The result exists to initialise that static.
    const auto entry = ProcessWide<Registry>().emplace(element, &type).first;
    if (entry->second != &type) throw std::logic_error("two component classes are named " + std::string(element));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view element) {
    const Registry& registry = ProcessWide<Registry>();
    const auto found = registry.find(element);
    return found == registry.end() ? nullptr : found->second;
}

}  // namespace tarvexo
