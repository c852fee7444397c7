/*
 * Replaces elements that use a <define> by what the definition holds, and merges text styles into
 * attributes. Add fills the tables of definitions and styles. Expand settles an element's
 * condition, swaps a defined tag for the Result of an Expansion and expands that again until the
 * tag has no definition, then goes on to the children. A style must be added before another style
 * builds on it, whereas a definition only has to be there by the time Expand meets its tag.
 */
#include "runtime/toolkit/format/theme.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/toolkit/format/schema.h"
#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

// Both nesting and each opened definition count towards this, so a definition that keeps producing
// itself ends in an error.
constexpr int kMaxDepth = 128;

// Braces around anything but a parameter's name stay, as in "Level {0}".
std::string Substituted(std::string text, const Attributes& parameters) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto parameter = parameters.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (parameter == parameters.end()) {
            // Steps over the opening brace only, so a parameter further in is still found: with
            // name=Ok, "{x {name}}" becomes "{x Ok}".
            ++open;
            continue;
        }
        text.replace(open, close - open + 1, parameter->second);
        // Continues after the inserted value, so braces inside an argument are not taken for
        // parameters.
        open += parameter->second.size();
    }
    return text;
}

// Moves those of `attributes` that are parameters over their values in `parameters`.
Attributes TakeArguments(Attributes& attributes, Attributes parameters) {
    // Lets text between the tags serve as the title when the definition has a "title" parameter
    // but no "text".
    if (!parameters.contains("text") && parameters.contains("title") && attributes.contains("text")) {
        attributes["title"] = attributes.extract("text").mapped();
    }
    for (auto& [name, value] : parameters) {
        // Extracting leaves in the attributes only what is no parameter. Parameters without an
        // argument keep their default.
        if (auto argument = attributes.extract(name)) value = std::move(argument.mapped());
    }
    return parameters;
}

// One use of a definition.
class Expansion {
public:
    // The definition's own attributes are its parameters with their defaults: with amount="5" in
    // the <define>, a use with amount="9" gives 9. Taking front() relies on Add having insisted on
    // exactly one child.
    Expansion(UiElement use, const UiElement& definition) : use_(std::move(use)), body_(definition.children.front()) {
        arguments_ = TakeArguments(use_.attributes, definition.attributes);
        for (UiElement::When& when : use_.whens) {
            // Starts from the ordinary arguments, so a page differs only in what its <when> names.
            argumentsByPage_.push_back({when.on, TakeArguments(when.attributes, arguments_)});
        }
    }

    UiElement Result() && {
        // Has to come before the merging below, so that attributes and children supplied by the
        // use keep their braces and the children keep their places.
        Fill(body_);
        for (auto& [name, value] : use_.attributes) body_.attributes[name] = std::move(value);
        std::ranges::move(use_.shownOn, std::back_inserter(body_.shownOn));
        // The use's variants go last because the last one that holds wins. Those that changed
        // nothing but parameters are empty by now and are dropped next.
        std::ranges::move(use_.whens, std::back_inserter(body_.whens));
        std::erase_if(body_.whens, [](const UiElement::When& when) { return when.attributes.empty(); });
        // Without a <slot> in the body, the children go at the end of its outermost element.
        if (!FillSlot(body_)) std::ranges::move(use_.children, std::back_inserter(body_.children));
        return std::move(body_);
    }

private:
    void Fill(UiElement& element) const {
        // Errors then point to where the definition is used.
        element.place = use_.place;
        for (std::string& condition : element.shownOn) condition = Substituted(condition, arguments_);
        // A condition made from a parameter that was left empty no longer restricts the element.
        std::erase(element.shownOn, "");
        for (UiElement::When& when : element.whens) {
            when.on = Substituted(when.on, arguments_);
            for (auto& [name, value] : when.attributes) value = Substituted(value, arguments_);
        }
        // Needs the patterns, so it runs before they are replaced by their values. It follows the
        // loop above so that its finished values are not substituted a second time.
        AddPageVariants(element);

        // An argument that was left out must not hide the default of a definition further in.
        Attributes filled;
        for (const auto& [name, pattern] : element.attributes) {
            std::string value = Substituted(pattern, arguments_);
            // An attribute that was written empty stays, and so does an "if" that became empty,
            // since without it the element would count as unconditional.
            if (!value.empty() || pattern.empty() || name == "if") filled.emplace(name, std::move(value));
        }
        element.attributes = std::move(filled);
        for (UiElement& child : element.children) Fill(child);
    }

    // A parameter that changes with a page changes every attribute that is made from it.
    void AddPageVariants(UiElement& element) const {
        for (const UiElement::When& page : argumentsByPage_) {
            UiElement::When variant{page.on, {}};
            for (const auto& [name, pattern] : element.attributes) {
                std::string value = Substituted(pattern, page.attributes);
                // With the pattern "{label}!", label "Buy" and "Sold" on a page, the variant gets
                // "Sold!". Attributes that come out the same are left out.
                if (value != Substituted(pattern, arguments_)) variant.attributes.emplace(name, std::move(value));
            }
            if (!variant.attributes.empty()) element.whens.push_back(std::move(variant));
        }
    }

    bool FillSlot(UiElement& element) {
        const auto slot = std::ranges::find(element.children, "slot", &UiElement::tag);
        if (slot == element.children.end()) {
            // Looks deeper only when this level has no slot, and stops at the first one filled.
            return std::ranges::any_of(element.children, [this](UiElement& child) { return FillSlot(child); });
        }
        // erase returns the position the slot had, so the children appear there in their own
        // order.
        element.children.insert(element.children.erase(slot), use_.children.begin(), use_.children.end());
        return true;
    }

    UiElement use_;
    UiElement body_;
    Attributes arguments_;
    std::vector<UiElement::When> argumentsByPage_;
};

void RewriteUnless(Attributes& attributes) {
    if (auto unless = attributes.extract("unless")) {
        attributes["if"] = ui_values::IsTrue(unless.mapped()) ? "false" : "true";
    }
}

// Whether the element can never show. A condition that no page changes is settled here and removed.
bool SettleCondition(UiElement& element) {
    RewriteUnless(element.attributes);
    bool changesWithPage = false;
    for (UiElement::When& when : element.whens) {
        RewriteUnless(when.attributes);
        changesWithPage = changesWithPage || when.attributes.contains("if");
    }
    if (!changesWithPage) return element.attributes.contains("if") && !ui_values::IsTrue(element.Take("if"));
    // Gives the pages that change "if" a value to depart from; one that was written out is kept.
    element.attributes.emplace("if", "true");
    return false;
}

}  // namespace

bool UiTheme::Add(UiElement element) {
    if (element.tag != "define" && element.tag != "style") return false;
    const std::string name = element.Take("name");
    if (name.empty()) element.Fail(fmt::format("<{}> needs a name", element.tag));
    if (element.tag == "style") {
        // The base only adds what this style does not set itself.
        if (const std::string base = element.Take("style"); !base.empty())
            ApplyStyle(base, element.attributes, element);
        // A later style of the same name replaces the earlier one, but styles already built on
        // that one keep what they copied.
        styles_[name] = std::move(element.attributes);
        return true;
    }
    if (FindWidgetKind(name) || Defines(name)) element.Fail(fmt::format("<{}> is already an element", name));
    if (element.children.size() != 1) element.Fail("<define> needs exactly one element inside");
    definitions_.emplace(name, std::move(element));
    return true;
}

std::optional<UiElement> UiTheme::Expand(UiElement element, std::string textStyle, int depth) const {
    if (depth > kMaxDepth) element.Fail(fmt::format("<{}> is defined in terms of itself", element.tag));
    if (element.tag == "transition") return element;
    // Settled before the definition is opened, so a definition may contain itself behind a
    // condition that turns false at some point.
    if (SettleCondition(element)) return std::nullopt;
    if (const auto definition = definitions_.find(element.tag); definition != definitions_.end()) {
        return Expand(Expansion(std::move(element), definition->second).Result(), std::move(textStyle), depth + 1);
    }

    // Holds for this element and those inside it until one of them names another. Being passed by
    // value, it does not reach siblings.
    if (std::string inherited = element.Take("textStyle"); !inherited.empty()) textStyle = std::move(inherited);
    if (element.tag == "text" || element.tag == "field") {
        const std::string style = element.Take("style");
        // The element's own style takes the place of the inherited one; the two are not combined.
        ApplyStyle(style.empty() ? textStyle : style, element.attributes, element);
        for (UiElement::When& when : element.whens) {
            if (auto pageStyle = when.attributes.extract("style"))
                ApplyStyle(pageStyle.mapped(), when.attributes, element);
        }
    }

    std::vector<UiElement> children;
    for (UiElement& child : element.children) {
        // Children that can never show are left out of the result.
        if (auto expanded = Expand(std::move(child), textStyle, depth + 1)) children.push_back(std::move(*expanded));
    }
    element.children = std::move(children);
    return element;
}

void UiTheme::ApplyStyle(const std::string& name, Attributes& attributes, const UiElement& user) const {
    const auto style = styles_.find(name);
    if (style == styles_.end()) user.Fail(fmt::format("there is no text style '{}'", name));
    // insert leaves existing entries alone, so font="20" on the element beats a font of 30 in the
    // style.
    attributes.insert(style->second.begin(), style->second.end());
}

}  // namespace tarvexo
