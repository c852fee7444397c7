/*
 * Holds the tables of widget kinds and their attributes, and checks values against them.
 * CheckAttribute looks up the attribute's row in kRules, tests whether the kind's bit is in the
 * row's mask and lets Expectation try the value with the readers from ui_values. Both tables are
 * searched from the top and the first match counts, so names must not repeat. A new WidgetKind
 * needs a row in kKinds and a place in the masks that suit it.
 */
#include "runtime/toolkit/format/schema.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

using namespace ui_values;

// Ties a kind to its XML tag and its toolkit class. The two can differ: <pressable> makes a
// Button.
struct KindInfo {
    WidgetKind kind;
    std::string_view tag;
    std::string_view className;
};

// Has one row for each WidgetKind. The tags listed here are also the ones that a <define> may not
// take.
constexpr KindInfo kKinds[] = {
    {WidgetKind::Panel, "panel", "Panel"},       {WidgetKind::Window, "window", "Window"},
    {WidgetKind::Button, "pressable", "Button"}, {WidgetKind::ProgressBar, "progress", "ProgressBar"},
    {WidgetKind::List, "list", "List"},          {WidgetKind::Group, "group", "Group"},
    {WidgetKind::Label, "text", "Label"},        {WidgetKind::TextInput, "field", "TextInput"},
    {WidgetKind::Image, "image", "Image"},       {WidgetKind::Graph, "graph", "Graph"},
    {WidgetKind::Loader, "loader", "Loader"},
};

// A kind's bit is its position in the enum: Button is third, so its bit is 1u << 2, or 4. Masks
// can then be joined with | and tested with &.
constexpr unsigned Bit(WidgetKind kind) {
    return 1u << static_cast<unsigned>(kind);
}

// Every bit is set, so a kind added later is covered without a change here.
constexpr unsigned kAll = ~0u;
constexpr unsigned kButton = Bit(WidgetKind::Button);
constexpr unsigned kProgress = Bit(WidgetKind::ProgressBar);
constexpr unsigned kList = Bit(WidgetKind::List);
// The same kinds as in IsPanelKind, so a new kind of panel belongs in both places.
constexpr unsigned kPanels = Bit(WidgetKind::Panel) | Bit(WidgetKind::Window) | kButton | kProgress | kList;
// A group can lay out its members but, not being a panel, has no clip, scroll or page.
constexpr unsigned kContainers = kPanels | Bit(WidgetKind::Group);
constexpr unsigned kInput = Bit(WidgetKind::TextInput);
constexpr unsigned kTexts = Bit(WidgetKind::Label) | kInput;
constexpr unsigned kImages = Bit(WidgetKind::Image) | Bit(WidgetKind::Loader);

// The form a value must have. A new form needs its own case in Expectation, since one without a
// case would accept anything.
enum class Type { Text, Flag, Number, Count, Pair, Sides, Offset, Length, Page, Choice };

// Says which kinds have an attribute, as a mask of their bits, and what it may hold. The
// comma-separated choices are read for Type::Choice only.
struct Rule {
    std::string_view name;
    unsigned kinds;
    Type type;
    std::string_view choices = {};
};

// An attribute has one row and therefore one form for all the kinds that share it. "size" and "on"
// have no row because they are split up when the file is read.
constexpr Rule kRules[] = {
    {"x", kAll, Type::Offset},
    {"y", kAll, Type::Offset},
    {"cx", kAll, Type::Offset},
    {"cy", kAll, Type::Offset},
    {"w", kAll, Type::Length},
    {"h", kAll, Type::Length},
    {"at", kAll, Type::Choice, "center,top,bottom,left,right,top-left,top-right,bottom-left,bottom-right"},
    {"pivot", kAll, Type::Pair},
    {"anchored", kAll, Type::Flag},
    {"scale", kAll, Type::Pair},
    {"rotation", kAll, Type::Number},
    {"spin", kAll, Type::Number},
    {"upright", kAll, Type::Flag},
    {"alpha", kAll, Type::Number},
    {"tint", kAll, Type::Text},
    {"visible", kAll, Type::Flag},
    {"if", kAll, Type::Text},
    {"collapse", kAll, Type::Flag},
    {"touchable", kAll, Type::Flag},
    {"opaque", kAll, Type::Flag},
    {"greyed", kAll, Type::Flag},
    {"enabled", kAll, Type::Flag},
    {"role", kAll, Type::Choice, "title,icon,bar"},
    {"bg", kAll, Type::Text},
    {"pad", kContainers | kTexts, Type::Sides},
    {"flow", kContainers, Type::Choice, "free,row,column,grid"},
    {"gap", kContainers, Type::Pair},
    {"columns", kContainers, Type::Count},
    {"align", kContainers | kTexts, Type::Choice, "left,center,right"},
    {"valign", kContainers | kTexts, Type::Choice, "top,middle,bottom"},
    {"spread", kContainers, Type::Flag},
    {"clip", kPanels, Type::Flag},
    {"scroll", kPanels, Type::Choice, "none,vertical,horizontal"},
    {"page", kPanels, Type::Page},
    {"title", kPanels, Type::Text},
    {"icon", kPanels, Type::Text},
    {"sound", kButton, Type::Text},
    {"toggle", kButton, Type::Flag},
    {"selected", kButton, Type::Flag},
    {"select", kButton, Type::Page},
    {"value", kProgress, Type::Number},
    {"max", kProgress, Type::Number},
    {"format", kProgress, Type::Choice, "percent,fraction,value,none"},
    {"item", kList, Type::Text},
    {"count", kList, Type::Count},
    {"snap", kList, Type::Flag},
    {"text", kTexts, Type::Text},
    {"font", kTexts, Type::Number},
    {"color", kTexts | Bit(WidgetKind::Graph), Type::Text},
    {"outline", kTexts, Type::Number},
    {"outlineColor", kTexts, Type::Text},
    {"wrap", kTexts, Type::Flag},
    {"markup", kTexts, Type::Flag},
    {"lineSpacing", kTexts, Type::Number},
    {"prompt", kInput, Type::Text},
    {"maxLength", kInput, Type::Count},
    {"allowed", kInput, Type::Text},
    {"password", kInput, Type::Flag},
    {"multiline", kInput, Type::Flag},
    {"src", kImages, Type::Text},
    {"stretch", kImages, Type::Flag},
    {"flip", kImages, Type::Choice, "none,x,y,both"},
    {"fill", kImages, Type::Choice, "none,right,left,up,down,clockwise,anticlockwise,grow"},
    {"amount", kImages, Type::Number},
};

// The value must consist of numbers and their count must be one of those listed. Three numbers,
// for example, fit neither a Pair nor Sides.
bool HasNumbers(std::string_view value, std::initializer_list<size_t> counts) {
    const auto numbers = ReadNumbers(value);
    return numbers && std::ranges::count(counts, numbers->size()) > 0;
}

// What the value should have been, or nothing when it is fine.
std::optional<std::string> Expectation(const Rule& rule, std::string_view value) {
    // Turns a test into the answer: nothing when it passed, otherwise the words that complete
    // "should be ..." in the error.
    const auto unless = [](bool fine, std::string wanted) { return fine ? std::nullopt : std::optional(wanted); };
    switch (rule.type) {
        case Type::Text:
            return std::nullopt;
        case Type::Flag:
            return unless(value == "true" || value == "false", "true or false");
        case Type::Number:
            return unless(ReadNumber(value).has_value(), "a number");
        case Type::Count:
            // The -1 stands in for text that is not an integer, so "many" and "-3" fail the same
            // comparison while 0 passes.
            return unless(ReadInteger(value).value_or(-1) >= 0, "a whole number");
        case Type::Pair:
            return unless(HasNumbers(value, {1, 2}), "one or two numbers");
        case Type::Sides:
            return unless(HasNumbers(value, {1, 2, 4}), "one, two or four numbers");
        case Type::Offset:
            return unless(ReadLength(value) && value != "fill", "a number or a percentage");
        case Type::Length:
            return unless(ReadLength(value).has_value(), "a number, a percentage, fill or auto");
        case Type::Page:
            return unless(ReadCondition(value).has_value(), "controller:page");
        case Type::Choice:
            // The value must equal one entry exactly: for "at", "top-left" passes and "Top" does
            // not.
            return unless(std::ranges::count(ReadList(rule.choices), value) > 0,
                          fmt::format("one of {}", rule.choices));
    }
    return std::nullopt;
}

const KindInfo& InfoOf(WidgetKind kind) {
    // The result is used without a test for the end, which relies on kKinds having a row for the
    // kind.
    return *std::ranges::find(kKinds, kind, &KindInfo::kind);
}

}  // namespace

// Gives nothing for tags that are not built in, which is how UiTheme::Add tells whether a name is
// still free for a definition.
std::optional<WidgetKind> FindWidgetKind(std::string_view tag) {
    const auto* info = std::ranges::find(kKinds, tag, &KindInfo::tag);
    return info == std::end(kKinds) ? std::nullopt : std::optional(info->kind);
}

std::string_view WidgetClassName(WidgetKind kind) {
    return InfoOf(kind).className;
}

void CheckAttribute(WidgetKind kind, std::string_view name, std::string_view value, const std::string& place) {
    const auto* rule = std::ranges::find(kRules, name, &Rule::name);
    // The test for the end has to come first, as there is no row to look at otherwise. A known
    // attribute on the wrong kind gets the same message as an unknown one: "wrap" on a <pressable>
    // reports that a Button has no attribute 'wrap'.
    if (rule == std::end(kRules) || !(rule->kinds & Bit(kind))) {
        throw PackageError(place, fmt::format("a {} has no attribute '{}'", WidgetClassName(kind), name));
    }
    // Comes after the lookup, so even an empty value is refused for an attribute that the kind
    // lacks.
    if (value.empty()) return;
    if (const auto wanted = Expectation(*rule, value)) {
        // For alpha="half" the text reads: alpha="half" should be a number.
        throw PackageError(place, fmt::format("{}=\"{}\" should be {}", name, value, *wanted));
    }
}

}  // namespace tarvexo
