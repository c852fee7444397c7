/*
 * Turns the element tree of one component into a tree of widget descriptions and refuses what does
 * not fit together. ReadComponent checks the root, then ComponentReader::Read descends
 * recursively. Each step takes the attributes it knows out of the element, so the order matters:
 * name, index and kind first, then the controllers, then the remaining attributes, the children
 * and last the transitions. Conditions are checked against the controllers of the panels around
 * them, which therefore have to be read before anything that refers to them.
 */
#include "runtime/toolkit/format/component_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "runtime/toolkit/format/schema.h"
#include "runtime/toolkit/format/transition_reader.h"
#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

using namespace ui_values;

constexpr int kMaxNumberedPages = 1000;

std::optional<int> TakeIndex(UiElement& element) {
    const std::string text = element.Take("index");
    if (text.empty()) return std::nullopt;
    const auto index = ReadInteger(text);
    if (!index || *index < 0) element.Fail(fmt::format("index=\"{}\" should be a whole number", text));
    return index;
}

// Controllers and transitions may be written inside any group; they belong to the panel around it.
void Extract(UiElement& parent, std::string_view tag, std::vector<UiElement>& found) {
    // Descends into groups only, so a nested panel keeps its own. The match is copied, not moved,
    // because the erase below still compares its tag.
    for (UiElement& child : parent.children) {
        if (child.tag == tag) found.push_back(child);
        if (child.tag == "group") Extract(child, tag, found);
    }
    std::erase_if(parent.children, [tag](const UiElement& child) { return child.tag == tag; });
}

std::vector<UiElement> Extract(UiElement& parent, std::string_view tag) {
    std::vector<UiElement> found;
    Extract(parent, tag, found);
    return found;
}

std::vector<std::string> ReadPages(UiElement& element) {
    std::vector<std::string> pages = ReadList(element.Take("pages"));
    // A single number is a count: "3" gives the pages "0", "1" and "2", and "1500" stops at 1000
    // pages. A count of zero or less leaves no pages and is refused below.
    if (const auto count = pages.size() == 1 ? ReadInteger(pages.front()) : std::nullopt) {
        pages.clear();
        for (int page = 0; page < std::min(*count, kMaxNumberedPages); ++page) pages.push_back(std::to_string(page));
    }
    if (pages.empty()) element.Fail("a controller needs pages");
    if (std::set(pages.begin(), pages.end()).size() != pages.size()) element.Fail("two pages have the same name");
    return pages;
}

// Serves for one component: `fields_` and `indices_` collect across all nesting levels, so a
// second component read with the same object would clash with the first.
class ComponentReader {
public:
    explicit ComponentReader(const ComponentFinder& findComponent) : findComponent_(findComponent) {}

    WidgetDesc Read(UiElement element) {
        WidgetDesc widget;
        widget.place = element.place;
        // The scopes are empty only for the root, so its name is checked for form but not entered
        // among the fields.
        widget.name = TakeName(element, !scopes_.empty());
        widget.index = TakeIndex(element);
        // Widget indices must differ across the whole component, nested panels included. Those of
        // controllers and transitions are not entered here.
        if (widget.index && !indices_.insert(*widget.index).second) {
            element.Fail(fmt::format("index {} is stated twice", *widget.index));
        }
        const WidgetDesc& pagesOwner = ReadKind(element, widget);

        // The use of another component opens no scope, since its controllers belong to that
        // component's own description.
        const bool opensScope = IsPanelKind(widget.kind) && !widget.instanceOf;
        std::vector<UiElement> transitions;
        if (opensScope) {
            // The pointer refers to the local `widget`, so it must be popped before the return.
            // The panel is pushed first because TakeMemberName counts the scopes.
            scopes_.push_back(&widget);
            for (UiElement& controller : Extract(element, "controller")) ReadController(controller, widget);
            // Taken out now so that they are not read as child widgets, but read only after the
            // children, when ReadTransition can be given the filled panel.
            transitions = Extract(element, "transition");
        }
        ReadAttributes(element, widget, pagesOwner);
        if (!element.children.empty() && !IsPanelKind(widget.kind) && widget.kind != WidgetKind::Group) {
            element.Fail(fmt::format("a {} cannot hold children", WidgetClassName(widget.kind)));
        }
        for (UiElement& child : element.children) widget.children.push_back(Read(std::move(child)));
        for (UiElement& transition : transitions) AddTransition(transition, widget);
        if (opensScope) scopes_.pop_back();
        return widget;
    }

private:
    std::string TakeName(UiElement& element, bool becomesField) {
        std::string name = element.Take("name");
        if (name.empty()) return name;
        if (!IsIdentifier(name)) element.Fail(fmt::format("'{}' should be letters, digits and underscores", name));
        if (becomesField && !fields_.insert(name).second)
            element.Fail(fmt::format("the name '{}' is used twice", name));
        return name;
    }

    std::string TakeMemberName(UiElement& element) {
        // Only the outermost panel's controllers and transitions share the field names with the
        // widgets. A controller in a nested panel may thus be named like a widget elsewhere.
        std::string name = TakeName(element, scopes_.size() == 1);
        if (name.empty()) element.Fail(fmt::format("<{}> needs a name", element.tag));
        return name;
    }

    // Gives the description that holds the widget's own controllers.
    const WidgetDesc& ReadKind(UiElement& element, WidgetDesc& widget) const {
        // A tag that is no built-in kind is itself taken as the component to find, while <use>
        // names it in `is`. The widget takes over the component's kind, so its attributes are
        // checked as for that kind.
        if (const auto kind = FindWidgetKind(element.tag)) {
            widget.kind = *kind;
            return widget;
        }
        const FoundComponent component =
            findComponent_(element.tag == "use" ? element.Take("is") : element.tag, element);
        widget.kind = component.description.kind;
        widget.instanceOf = component.name;
        return component.description;
    }

    void ReadController(UiElement& element, WidgetDesc& owner) {
        ControllerDesc controller{TakeMemberName(element), TakeIndex(element), ReadPages(element)};
        if (const std::string initial = element.Take("page"); !initial.empty()) {
            const auto page = FindPage(controller.pages, initial);
            if (!page) element.Fail(fmt::format("there is no page '{}'", initial));
            controller.initial = *page;
        }
        // The known attributes have been taken by now, so whatever is left is unknown.
        if (!element.attributes.empty()) {
            element.Fail(fmt::format("<controller> has no attribute '{}'", element.attributes.begin()->first));
        }
        owner.controllers.push_back(std::move(controller));
    }

    void AddTransition(UiElement& element, WidgetDesc& owner) {
        // Name and index are taken before the element is moved into ReadTransition.
        std::string name = TakeMemberName(element);
        const auto index = TakeIndex(element);
        TransitionDesc& transition = owner.transitions.emplace_back(ReadTransition(std::move(element), owner));
        transition.name = std::move(name);
        transition.index = index;
    }

    void ReadAttributes(UiElement& element, WidgetDesc& widget, const WidgetDesc& pagesOwner) const {
        widget.attributes = Checked(std::move(element.attributes), element, widget.kind, pagesOwner);
        for (const std::string& on : element.shownOn) widget.shownOn.push_back(Condition(on, element, scopes_));
        for (UiElement::When& when : element.whens) {
            widget.variants.push_back({Condition(when.on, element, scopes_),
                                       Checked(std::move(when.attributes), element, widget.kind, pagesOwner)});
        }
    }

    // `select` refers to a controller of the panels around the widget, `page` to one of the
    // widget's own. Both are looked up only to refuse a wrong reference and keep their text,
    // whereas `item` is replaced by the URL of the component found.
    Attributes Checked(Attributes attributes, const UiElement& element, WidgetKind kind,
                       const WidgetDesc& pagesOwner) const {
        for (auto& [name, value] : attributes) {
            CheckAttribute(kind, name, value, element.place);
            if (value.empty()) continue;
            if (name == "select") Condition(value, element, scopes_);
            if (name == "page") Condition(value, element, {&pagesOwner});
            if (name == "item") value = findComponent_(value, element).name.Url();
        }
        return attributes;
    }

    static PageCondition Condition(const std::string& text, const UiElement& element,
                                   const std::vector<const WidgetDesc*>& scopes) {
        const auto condition = ReadCondition(text);
        if (!condition) element.Fail(fmt::format("\"{}\" should be controller:page", text));
        // The innermost panel with a controller of that name decides, even if the page exists
        // further out. With an inner "tab" of pages 0 and 1 and an outer "tab" of 0 to 2, page 2
        // is refused inside the inner panel.
        for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
            const auto& controllers = (*scope)->controllers;
            const auto controller = std::ranges::find(controllers, condition->controller, &ControllerDesc::name);
            if (controller == controllers.end()) continue;
            for (const std::string& page : condition->pages) {
                if (FindPage(controller->pages, page)) continue;
                element.Fail(fmt::format("'{}' has no page '{}'", controller->name, page));
            }
            return *condition;
        }
        element.Fail(fmt::format("there is no controller '{}'", condition->controller));
    }

    const ComponentFinder& findComponent_;
    std::vector<const WidgetDesc*> scopes_;  // the panels being read, outermost first
    std::set<std::string> fields_;
    std::set<int> indices_;
};

}  // namespace

WidgetDesc ReadComponent(UiElement root, const ComponentFinder& findComponent) {
    // A root group becomes a panel so that it can hold controllers and transitions. As the root
    // must be a built-in panel, it opens the outermost scope.
    if (root.tag == "group") root.tag = "panel";
    const auto kind = FindWidgetKind(root.tag);
    if (!kind || !IsPanelKind(*kind)) root.Fail(fmt::format("a component cannot extend <{}>", root.tag));
    return ComponentReader(findComponent).Read(std::move(root));
}

}  // namespace tarvexo
