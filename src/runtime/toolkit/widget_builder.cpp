/*
 * Builds a component's widget tree in one pass over its description, then lays it out and starts
 * what depends on the layout. Build makes the root, Fill and AddChild call each other down the
 * tree, and a nested component goes through UiPackage into a Build and builder of its own. The
 * stack of open panels decides which controllers a name can reach and which panels learn a child's
 * name. Transitions are only collected on the way down and are made once the tree is laid out.
 */
#include "runtime/toolkit/widget_builder.h"

#include <ranges>

#include "runtime/toolkit/format/values.h"
#include "runtime/toolkit/page_binding.h"
#include "runtime/toolkit/widgets.h"

namespace tarvexo {
namespace {

// Loaders and lists can make a component contain itself in ways that reading the package cannot see.
class NestingGuard {
public:
    // Throws before counting: a constructor that throws gets no destructor call, so the depth
    // stays balanced. Twelve nested builds pass, and the thirteenth finds a depth of 12 and
    // throws.
    explicit NestingGuard(const std::string& place) {
        if (depth_ >= kMaxDepth) throw PackageError(place, "this component contains itself");
        ++depth_;
    }
    ~NestingGuard() { --depth_; }

private:
    static constexpr int kMaxDepth = 12;
    static inline int depth_ = 0;
};

std::unique_ptr<Panel> MakePanel(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Window:
            return std::make_unique<Window>();
        case WidgetKind::Button:
            return std::make_unique<Button>();
        case WidgetKind::ProgressBar:
            return std::make_unique<ProgressBar>();
        case WidgetKind::List:
            return std::make_unique<List>();
        default:
            return std::make_unique<Panel>();
    }
}

std::unique_ptr<Widget> MakeWidget(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Group:
            return std::make_unique<Group>();
        case WidgetKind::Label:
            return std::make_unique<Label>();
        case WidgetKind::TextInput:
            return std::make_unique<TextInput>();
        case WidgetKind::Image:
            return std::make_unique<Image>();
        case WidgetKind::Graph:
            return std::make_unique<Graph>();
        case WidgetKind::Loader:
            return std::make_unique<Loader>();
        default:
            return MakePanel(kind);
    }
}

}  // namespace

std::unique_ptr<Panel> WidgetBuilder::Build(const ItemDesc& item) {
    const WidgetDesc& description = item.component.value();
    const NestingGuard guard(description.place);
    const UiPackage::Factory factory = UiPackage::FindClass(item.url);
    std::unique_ptr<Panel> root = factory ? factory() : MakePanel(description.kind);
    root->SetName(item.name);
    root->itemUrl_ = item.url;

    WidgetBuilder builder(*root);
    builder.Fill(*root, description);
    // Fill took a hold for each widget it went through. They all end here, ahead of the layout of
    // the filled tree.
    builder.holds_.clear();
    root->Relayout();
    builder.AddTransitions();
    root->BindFields();
    // Last, so that the hook finds the fields bound and the automatic transitions started.
    RunCreationHook(*root);
    return root;
}

void WidgetBuilder::Fill(Widget& widget, const WidgetDesc& description) {
    holds_.emplace_back(widget);
    auto* panel = dynamic_cast<Panel*>(&widget);
    // An instance comes here already filled by its own Build. This second pass lays the placing
    // description over it and opens no scope, so controller names in that description are looked
    // up in the panels around the instance.
    const bool opensScope = panel && !description.instanceOf;
    if (opensScope) {
        scopes_.push_back(panel);
        for (const ControllerDesc& controller : description.controllers) {
            // Without a stated index a controller gets its place in the list: after two others,
            // the third gets 2.
            const int index = controller.index.value_or(static_cast<int>(panel->controllers_.size()));
            panel->controllers_.push_back(
                std::make_unique<PageController>(controller.name, index, controller.pages, controller.initial));
        }
        if (!description.transitions.empty()) animated_.emplace_back(panel, &description);
    }
    for (const WidgetDesc& child : description.children) {
        // A group is not a panel, so its children go to the panel that holds the group and only
        // remember the group. A label in a group in panel P becomes a child of P.
        AddChild(panel ? *panel : *widget.Parent(), panel ? nullptr : &widget, child);
    }
    // The panel's own scope is still open, so its attributes and bindings can name its own
    // controllers. BindPages comes second because it reads the title and icon that the attributes
    // may set.
    ApplyAttributes(widget, description);
    BindPages(widget, description);
    if (opensScope) scopes_.pop_back();
    widget.needsArranging_ = true;
}

void WidgetBuilder::AddChild(Panel& parent, Widget* group, const WidgetDesc& description) {
    std::unique_ptr<Widget> made = description.instanceOf
                                       ? UiPackage::CreateObjectFromUrl(description.instanceOf->Url())
                                       : MakeWidget(description.kind);
    // Replaces the item's name, which Build gave to an instance, with the name it has in this
    // place.
    made->SetName(description.name);
    made->layoutHome_ = parent;
    made->group_ = group;
    const Handle<Widget> child = parent.AddChild(std::move(made));
    if (!description.name.empty()) {
        // Each open panel learns the name, so an outer one can find a deeper widget directly. If a
        // name occurs twice, the later widget wins.
        for (Panel* scope : scopes_) scope->named_[description.name] = child;
    }
    if (description.index) root_.indexed_[*description.index] = child;
    // Filled only after joining its parent, because a group's children are added to the group's
    // Parent().
    Fill(*child, description);
}

void WidgetBuilder::ApplyAttributes(Widget& widget, const WidgetDesc& description) const {
    for (const auto& [name, value] : description.attributes) {
        if (name == "select") {
            // Handled here because finding the controller needs the open scopes. Only the first
            // page of the condition counts, and a page the controller lacks makes value() throw.
            const auto page = ui_values::ReadCondition(value);
            if (!page) continue;
            PageController& controller = FindController(page->controller);
            const int index = ui_values::FindPage(controller.Pages(), page->pages.front()).value();
            static_cast<Button&>(widget).SelectsPage(controller, index);
        } else if (name != "count") {
            ApplyAttribute(widget, name, value, description.place);
        }
    }
    // Last, because it needs the list's item.
    if (const auto count = description.attributes.find("count"); count != description.attributes.end()) {
        ApplyAttribute(widget, count->first, count->second, description.place);
    }
}

void WidgetBuilder::BindPages(Widget& widget, const WidgetDesc& description) const {
    if (description.shownOn.empty() && description.variants.empty()) return;
    Attributes base = description.attributes;
    if (description.instanceOf) {
        const auto item = UiPackage::FindItem(description.instanceOf->Url());
        // insert keeps keys that are already there, so the placing description wins over the
        // component. If they state the titles "Play" and "Button", the base holds "Play". The
        // panel's current title and icon only fill what both leave out.
        base.insert(item->component->attributes.begin(), item->component->attributes.end());
    }
    if (const auto* panel = dynamic_cast<Panel*>(&widget))
        base.insert({{"title", panel->Title()}, {"icon", panel->Icon()}});
    PageBinding::Bind(widget, description, base, std::bind_front(&WidgetBuilder::FindController, this));
}

// After the first layout, which is what the steps take for their targets' rest.
void WidgetBuilder::AddTransitions() {
    std::vector<Transition*> automatic;
    for (const auto& [panel, description] : animated_) {
        for (const TransitionDesc& transition : description->transitions) {
            const int index = transition.index.value_or(static_cast<int>(panel->transitions_.size()));
            panel->transitions_.push_back(std::make_unique<Transition>(*panel, index, transition));
            if (transition.autoPlay) automatic.push_back(panel->transitions_.back().get());
        }
    }
    // Played only when all have been made, so that one which starts another finds it. The pointers
    // hold while the lists grow, because only the unique_ptrs move.
    for (Transition* transition : automatic) transition->Play();
}

PageController& WidgetBuilder::FindController(const std::string& name) const {
    // Innermost first, so a panel's controller hides one of the same name further out.
    for (const Panel* scope : scopes_ | std::views::reverse) {
        if (const auto controller = scope->GetController(name)) return *controller;
    }
    throw PackageError("there is no controller '" + name + "'");
}

}  // namespace tarvexo
