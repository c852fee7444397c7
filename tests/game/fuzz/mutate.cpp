/*
 * Makes one small change to an input, so that a corpus entry turns into a new input that still
 * looks much like it. JSON text is parsed and changed as a tree, which keeps it well formed; other
 * text, and about one JSON text in ten, is changed byte by byte. Each choice is drawn from the
 * caller's generator, so the same state and input give the same result.
 */
#include <limits>

#include "game/fuzz/fuzz_targets.h"
#include "runtime/io/json.h"

namespace tarvexo {
namespace {

// Lists the value itself first and then those inside it, so the list is never empty: {"a":[1,2]}
// gives the object, the array, 1 and 2. The pointers lead into the caller's tree and hold only
// until that tree changes.
void Collect(Json& value, std::vector<Json*>& found) {
    found.push_back(&value);
    if (value.IsArray()) {
        for (Json& item : value.AsArray()) Collect(item, found);
    } else if (value.IsObject()) {
        for (auto& [key, member] : value.AsObject()) Collect(member, found);
    }
}

Json Awkward(const Json& like, std::minstd_rand& random) {
    static const Json::Array kNumbers = {0,
                                         1,
                                         -1,
                                         7,
                                         10,
                                         99,
                                         105,
                                         0.5,
                                         1e9,
                                         -1e9,
                                         3e38,
                                         1e300,
                                         std::numeric_limits<int>::max(),
                                         std::numeric_limits<int>::min(),
                                         std::numeric_limits<int64_t>::max(),
                                         std::numeric_limits<int64_t>::min()};
    static const Json::Array kTexts = {"",
                                       "PP",
                                       "AWS",
                                       "../../x",
                                       "{0}{9}",
                                       "<size=9999>[color=",
                                       "'; DROP TABLE x",
                                       "file:///etc/passwd",
                                       "9999-99-99",
                                       std::string(600, 'w')};
    static const Json::Array kShapes = {
        nullptr, true, false, Json::Array(), Json::Object(), Json::Array{nullptr}, Json::Array{Json::Object()}};
    // Mostly the right type, because a wrong one is refused at the door.
    const bool keepType = random() % 4 != 0;
    // Null, booleans, arrays and objects have no table of their own, so they get a shape whatever
    // keepType says.
    const Json::Array& choices = keepType && like.IsNumber()   ? kNumbers
                                 : keepType && like.IsString() ? kTexts
                                                               : kShapes;
    return choices[random() % choices.size()];
}

std::string MutateBytes(std::string text, std::minstd_rand& random) {
    // The extra 1 lets the end of the text be chosen and keeps the modulus above zero for an empty
    // text.
    const size_t at = random() % (text.size() + 1);
    switch (random() % 3) {
        case 0:
            return text.erase(at, random() % 8);
        case 1:
            return text.insert(at, 1, static_cast<char>(random()));
        default:
            return text.insert(at, text.substr(random() % (text.size() + 1), random() % 24));
    }
}

}  // namespace

std::string Mutate(std::string_view input, std::minstd_rand& random) {
    std::optional<Json> json = Json::TryParse(input);
    if (!json || random() % 10 == 0) return MutateBytes(std::string(input), random);
    std::vector<Json*> values;
    Collect(*json, values);
    // The root counts as well, so the whole document may be replaced.
    Json& value = *values[random() % values.size()];
    if (value.IsArray() && value.Size() > 0 && random() % 2 == 0) {
        value.Push(value[random() % value.Size()]);
    } else {
        value = Awkward(value, random);
    }
    return json->Dump();
}

}  // namespace tarvexo
