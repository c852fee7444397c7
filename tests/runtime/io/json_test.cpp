/*
 * Covers the JSON library from two sides: records, which map structs to text and back, and the
 * Json value with its several ways of reading. Text can be parsed in full, only checked, built
 * down to a given depth with the rest kept as text, or scanned for a few members of an array's
 * items. Many tests set one way of reading against another, so the readers must agree on what
 * counts as valid.
 */
#include <gmock/gmock.h>

#include <map>

#include "runtime/io/json_record.h"

namespace tarvexo {
namespace {

// Enums travel as their numbers, so Fancy appears as 7 in the text.
enum class Kind { Plain, Fancy = 7 };

struct Base {
    int64_t id = 0;
};
// The lists name the bases first and then the fields. Base has no base of its own, hence the empty
// list.
TARVEXO_RECORD(Base, (), (id))

struct Sample : Base {
    float rate = 0.1f;
    // The trailing underscore avoids the C++ keyword and is dropped from the name in the text,
    // which is "switch".
    Kind switch_ = Kind::Fancy;
    int count = 3;
    std::optional<std::string> note;
    // Being optional, it keeps null apart from an empty list, and both survive a round trip.
    std::optional<std::vector<int>> skins;
    // The integer keys become strings in the text. The inner map keeps the order in which its
    // names were read, so "z" stays ahead of "a".
    std::map<int, OrderedMap<std::string, bool>> nested;
    std::vector<Json> mixed;
};
TARVEXO_RECORD(Sample, (Base), (rate, switch_, count, note, skins, nested, mixed))

TEST(JsonRecord, WritesFieldsInOrderWithNullsAndShortFloats) {
    // The inherited id comes first. The float is written as its shortest form, 0.1, and not with
    // the digits it would show as a double.
    EXPECT_EQ(ToJsonText(Sample{}),
              R"({"id":0,"rate":0.1,"switch":7,"count":3,"note":null,"skins":null,"nested":{},"mixed":[]})");
}

TEST(JsonRecord, RoundTripsEveryKindOfMember) {
    // The id is 2^53 + 1, which a double cannot hold: read through one, it would come back as
    // 9007199254740992.
    const std::string text = R"({"id":9007199254740993,"rate":12.35,"switch":0,"count":-1,"note":"é\"\n","skins":[],)"
                             R"("nested":{"2":{"z":true,"a":false}},"mixed":["Level",0,1.5]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Sample>(text)), text);
}

TEST(JsonRecord, KeepsDefaultsAndIgnoresUnknownMembers) {
    // 4.0 is accepted for an integer because it is whole, while the next test has 1.5 refused.
    const auto sample = FromJsonText<Sample>(R"({"id":4.0,"other":[1]})");
    EXPECT_EQ(sample.id, 4);
    EXPECT_EQ(sample.count, 3);
}

TEST(JsonRecord, AWrongTypeFailsAndNamesTheMember) {
    // 3000000000 is beyond a 32-bit int and 1e99 beyond a float. Null is refused because count is
    // not optional, and "x" because the map's keys are integers.
    for (const char* member : {R"("count":"3")", R"("count":1.5)", R"("count":3000000000)", R"("count":null)",
                               R"("rate":1e99)", R"("skins":{})", R"("nested":{"x":{}})"}) {
        // Skips the opening quote and takes four letters, such as "coun" or "nest", which is
        // enough to find the member in the message.
        const std::string name = std::string(member).substr(1, 4);
        EXPECT_THAT([&] { FromJsonText<Sample>("{" + std::string(member) + "}"); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(name)))
            << member;
    }
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    // 1e999 is refused because it overflows a double. The 100000 brackets must fail at the depth
    // limit and not exhaust the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"), std::string("1e999"),
                                    std::string(100000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
    // The message gives the line but must not quote the text, which may be private.
    EXPECT_THAT(
        [] { Json::Parse("{\n\n\"secret"); },
        testing::ThrowsMessage<JsonError>(AllOf(testing::HasSubstr("line 3"), Not(testing::HasSubstr("secret")))));
}

// The check reads as strictly as the parser, which the login relies on to send stored text unparsed.
TEST(Json, ChecksTextAsTheParserReadsIt) {
    // Exactly at the limit of 128 levels. The last case in the list wraps it once more, to 129.
    const std::string deep = std::string(128, '[') + std::string(128, ']');
    // No case states whether it is valid: the two readers only have to agree, so a new case needs
    // just its text. The list covers grammar slips, numbers too large or too small for a double,
    // lone surrogates and malformed UTF-8.
    for (const std::string& text : std::initializer_list<std::string>{"",
                                                                      " ",
                                                                      "1",
                                                                      " -0.5e+3 ",
                                                                      "1 2",
                                                                      "[1,]",
                                                                      "[,1]",
                                                                      "{\"a\":1,}",
                                                                      "{\"a\" 1}",
                                                                      "{1:2}",
                                                                      "{\"a\":1 \"b\":2}",
                                                                      "[1,2 ]",
                                                                      "{ \"a\" : [ true , false , null ] }",
                                                                      "tru",
                                                                      "nulls",
                                                                      "-",
                                                                      "01",
                                                                      "1.",
                                                                      ".5",
                                                                      "1e",
                                                                      "1e999",
                                                                      "-1e999",
                                                                      "1e-999",
                                                                      std::string(400, '9'),
                                                                      std::string(15, '9'),
                                                                      "\"\\x\"",
                                                                      "\"\\u12\"",
                                                                      "\"\\ud800\"",
                                                                      "\"\\ud800\\udc00\"",
                                                                      "\"\\udc00\"",
                                                                      "\"\\/\\b\\f\\n\\r\\t\\\"\"",
                                                                      "\"a\tb\"",
                                                                      "\"\xC3\xA9\"",
                                                                      "\"\xC3\"",
                                                                      "\"\xC0\xAF\"",
                                                                      "\"\xED\xA0\x80\"",
                                                                      "\"\xF4\x90\x80\x80\"",
                                                                      "\"\xF0\x9F\x98\x80\"",
                                                                      "\"\xE2\x82\"",
                                                                      "\"unclosed",
                                                                      deep,
                                                                      "[" + deep + "]"}) {
        // The message is cut to 40 characters, since some cases run to hundreds.
        EXPECT_EQ(Json::IsValid(text, 128), Json::TryParse(text).has_value()) << text.substr(0, 40);
    }
    // The limit counts containers only and includes the last level: the number inside takes no
    // level of its own.
    EXPECT_TRUE(Json::IsValid("[[1]]", 2));
    EXPECT_FALSE(Json::IsValid("[[[1]]]", 2));
}

// A reading may stop building at a depth: what lies deeper is kept as its text, read as strictly as the rest and no
// deeper than any reading goes.
TEST(Json, BuildsNoContainerPastTheDepthAskedAndKeepsItAsItsText) {
    // Depth 1 builds the outer object alone. Containers inside it stay as text with their spaces,
    // even empty ones, while plain values are read as usual.
    const Json shallow = Json::ParseShallow(R"({"a": [1, {"b" : [2]}], "c":"x", "d":{}, "e":[]})", 1);
    EXPECT_EQ(shallow["a"], Json::Serialised(R"([1, {"b" : [2]}])"));
    EXPECT_EQ(shallow["c"], "x");
    EXPECT_EQ(shallow["d"], Json::Serialised("{}"));
    EXPECT_EQ(shallow["e"], Json::Serialised("[]"));
    // With depth 2 the outer array and its first item are built, and only the third level stays as
    // text.
    EXPECT_EQ(Json::ParseShallow("[[1,[2]]]", 2)[0][1], Json::Serialised("[2]"));
    EXPECT_EQ(Json::ParseShallow("7", 0), 7);

    // 127 levels inside one outer array make 128, which is allowed. The last refused case has 128
    // levels inside an object, 129 in all.
    const std::string deepest = std::string(127, '[') + std::string(127, ']');
    EXPECT_NO_THROW(Json::ParseShallow("[" + deepest + "]", 1));
    // Each of these would be kept as text, yet its faults are still found at reading time.
    for (const std::string& kept : {std::string("[[1,]]"), std::string(R"([{"a" 1}])"), std::string("[\"\xC3\"]"),
                                    std::string("[1e999]"), std::string("[1] 2"), "[" + deepest + "]"}) {
        EXPECT_THROW(Json::ParseShallow(R"({"a":)" + kept + "}", 1), JsonError) << kept;
    }
}

// However large the object, a name given twice keeps the place of its first and the value of its last.
TEST(Json, KeepsTheFirstPlaceAndTheLastValueOfANameGivenTwice) {
    // Tries a small and a larger object, since the rule must not depend on the number of members.
    for (const int members : {3, 40}) {
        std::string text = "{";
        Json expected = Json::Object();
        for (int i = 0; i < members; ++i) {
            // The comma after every member is right, because the repeated names always follow.
            text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
            expected["m" + std::to_string(i)] = i;
        }
        // With three members the outcome is m0 null, m1 "again", m2 2: new values in the old
        // places.
        text += R"("m1":"again","m0":null})";
        expected["m1"] = "again";
        expected["m0"] = nullptr;
        const Json read = Json::Parse(text);
        EXPECT_EQ(read, expected) << members;
        EXPECT_EQ(read.AsObject().begin()->first, "m0");
        EXPECT_EQ(read.Dump(), expected.Dump()) << "in the order of their first places";
    }
}

// Serialised text goes out as it stands, and stands for nothing else.
TEST(Json, WritesSerialisedTextAsItStands) {
    Json reply = Json::Object{{"a", 1}};
    // The space and the trailing zero in 1.50 would be lost if the text were parsed and written
    // again.
    reply["stored"] = Json::Serialised(R"({"x": 1.50})");
    EXPECT_EQ(reply.Dump(), R"({"a":1,"stored":{"x": 1.50}})");
    EXPECT_TRUE(reply["stored"].IsSerialised());
    // Although the text spells an object, the value does not act as one, so code that needs its
    // members must parse it first.
    EXPECT_FALSE(reply["stored"].IsObject());
    EXPECT_THROW(reply["stored"].AsObject(), JsonError);
    EXPECT_EQ(reply["stored"], Json::Serialised(R"({"x": 1.50})"));
}

TEST(Json, IndentsAndRepairsBrokenUtf8) {
    // The second "a" replaces the value at the first one's place. 2.0 keeps its fraction, and an
    // empty object stays on one line.
    EXPECT_EQ(Json::Parse(R"({"a":[1],"b":{},"a":[2.0]})").Dump(2), "{\n  \"a\": [\n    2.0\n  ],\n  \"b\": {}\n}");
    // A lead byte without its continuation is replaced on writing, so the output is valid UTF-8.
    EXPECT_EQ(Json("a\xC3").Dump(), "\"a\uFFFD\"");
}

TEST(Json, PicksTheMembersOfTheFirstItemsAndReadsOverTheRest) {
    const std::string_view members[] = {"id", "code"};
    // 200 levels are more than a full parse accepts, but a member that is not wanted is only read
    // over.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const struct {
        std::string text;
        std::size_t count;
        std::string picked;
    } cases[] = {
        {R"([{"id":1,"other":2,"code":"a"},{"code":"b","id":2}])", 5, R"([{"id":1,"code":"a"},{"code":"b","id":2}])"},
        {R"([{"id":1},{"id":2},{"id":3}])", 2, R"([{"id":1},{"id":2}])"},
        {R"([{"id":1},{"id":2},)", 2, R"([{"id":1},{"id":2}])"},  // read no further than the items wanted
        {R"([{"id":[1],"code":{"id":3},"deep":)" + deep + R"(,"id":4},7,[{"id":5}],{}])", 9,
         R"([{"id":4},null,null,{}])"},
        {R"([{"id":1,"id":2}])", 1, R"([{"id":2}])"},
        {R"({"id":1})", 1, "null"},
        {"5", 1, "null"},
        {R"([{"id":)", 1, "null"},
        {"[]", 1, "[]"},
    };
    for (const auto& [text, count, picked] : cases) {
        EXPECT_EQ(Json::ParseItems(text, members, count), Json::Parse(picked)) << text;
    }
}

}  // namespace
}  // namespace tarvexo
