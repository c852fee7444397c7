// A UI package as plain data, after theme elements and styles have been expanded and everything has been checked.
// The toolkit builds widgets from it and the binder generator writes classes from it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

// A package that cannot be read or used. The text starts with "file:line: " wherever there is a place to name.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    PackageError(const std::string& place, const std::string& problem) : std::runtime_error(place + ": " + problem) {}
};

inline constexpr std::string_view kItemUrlScheme = "ui://";

enum class WidgetKind { Panel, Window, Button, ProgressBar, List, Group, Label, TextInput, Image, Graph, Loader };

using Attributes = std::map<std::string, std::string, std::less<>>;

// "cont_state:a,b" holds on those pages, "cont_state:!a,b" on all others.
struct PageCondition {
    std::string controller;
    std::vector<std::string> pages;
    bool negated = false;
};

// Attributes that replace a widget's own while a condition holds. Of several that hold, the last wins.
struct PageVariant {
    PageCondition when;
    Attributes attributes;
};

struct ControllerDesc {
    std::string name;
    std::optional<int> index;
    std::vector<std::string> pages;
    int initial = 0;
};

enum class StepKind { Move, Shift, Scale, Rotate, Fade, Resize, Shake, Set, Mark, Sound, Play };

struct StepDesc {
    StepKind kind = StepKind::Mark;
    std::string place;
    std::string target;  // empty for the component itself
    float start = 0;
    float duration = 0;
    std::vector<float> from;  // empty: from wherever the target is
    std::vector<float> to;    // empty: to where the target rests
    std::string ease;
    int repeat = 1;  // runs in all; negative for ever
    bool yoyo = false;
    std::string label;
    std::string endLabel;
    std::string name;       // of a sound or another transition
    Attributes attributes;  // what a Set step sets
};

struct TransitionDesc {
    std::string name;
    std::optional<int> index;
    bool autoPlay = false;
    int repeat = 1;
    float duration = 0;  // at least; the steps may take longer
    std::vector<StepDesc> steps;
};

struct ItemName {
    // Reads "ui://Package/name".
    static std::optional<ItemName> FromUrl(std::string_view url);
    std::string Url() const;

    std::string package;
    std::string name;

    auto operator<=>(const ItemName&) const = default;
};

struct WidgetDesc {
    WidgetKind kind = WidgetKind::Panel;
    std::optional<ItemName> instanceOf;  // set for a copy of a component; `kind` is then that component's
    std::string place;                   // "file:line"
    std::string name;
    std::optional<int> index;
    Attributes attributes;
    std::vector<PageCondition> shownOn;  // all must hold
    std::vector<PageVariant> variants;
    std::vector<WidgetDesc> children;
    std::vector<ControllerDesc> controllers;
    std::vector<TransitionDesc> transitions;
};

// A picture or a component that can be asked for by name or by URL.
struct ItemDesc {
    std::string name;
    std::string url;
    std::string picture;
    std::optional<WidgetDesc> component;
};

struct PackageDesc {
    const ItemDesc* Find(std::string_view itemName) const;

    std::string name;
    std::vector<ItemDesc> items;
};

// Whether widgets of this kind own children. A group does not: its members belong to the panel around it.
bool IsPanelKind(WidgetKind kind);

// The named widgets that a component's own XML describes, however deeply they are nested, in document order.
std::vector<const WidgetDesc*> NamedChildren(const WidgetDesc& component);

}  // namespace tarvexo
