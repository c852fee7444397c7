/*
 * Keeps a widget's attributes and visibility in step with the pages of its controllers. Bind
 * resolves the conditions to controllers once, subscribes to them and applies the current state.
 * Each later page change runs Apply, which works out all wanted values afresh and sets only those
 * that differ from the last ones.
 */
#include "runtime/toolkit/page_binding.h"

#include <algorithm>

#include "runtime/engine/log.h"
#include "runtime/toolkit/format/values.h"

namespace tarvexo {

void ApplyAttribute(Widget& widget, std::string_view name, std::string_view value, const std::string& place) {
    try {
        widget.SetAttribute(name, value);
    } catch (const std::runtime_error& error) {
        Log::Error(place + ": " + error.what());
    }
}

void PageBinding::Bind(Widget& widget, const WidgetDesc& description, const Attributes& base,
                       const ControllerFinder& find) {
    // Shared with the action below, which keeps the binding alive after Bind returns.
    const auto binding = std::make_shared<PageBinding>();
    binding->place_ = description.place;
    for (const PageCondition& condition : description.shownOn) binding->shownOn_.push_back(Resolve(condition, find));
    for (const PageVariant& variant : description.variants) {
        binding->variants_.push_back({Resolve(variant.when, find), variant.attributes});
        for (const auto& [name, value] : variant.attributes) {
            const auto own = base.find(name);
            // An attribute that only a variant states gets an empty base value to return to.
            binding->base_[name] = own == base.end() ? std::string() : own->second;
        }
    }
    // The base values count as already set on the widget, so the first Apply skips them.
    binding->applied_ = binding->base_;

    const Action apply(&widget, [binding, &widget] { binding->Apply(widget); });
    for (const Condition& condition : binding->shownOn_) condition.controller->OnChanged(apply);
    for (const Variant& variant : binding->variants_) variant.when.controller->OnChanged(apply);
    apply();
}

PageBinding::Condition PageBinding::Resolve(const PageCondition& condition, const ControllerFinder& find) {
    PageController& controller = find(condition.controller);
    // Of three pages, "!0" gives false, true, true.
    std::vector<bool> pages(controller.PageCount(), condition.negated);
    for (const std::string& page : condition.pages) {
        // An unknown page throws here.
        pages[ui_values::FindPage(controller.Pages(), page).value()] = !condition.negated;
    }
    return {controller, std::move(pages)};
}

// Only what the page changes is set, so a text that code has written survives a change of colour.
void PageBinding::Apply(Widget& widget) {
    Attributes wanted = base_;
    for (const Variant& variant : variants_) {
        if (!variant.when.Holds()) continue;
        // Where several variants hold, the last one wins.
        for (const auto& [name, value] : variant.attributes) wanted[name] = value;
    }
    for (const auto& [name, value] : wanted) {
        // The value is recorded even if setting it fails, so the same error is not logged at every
        // change.
        if (std::exchange(applied_[name], value) != value) ApplyAttribute(widget, name, value, place_);
    }
    widget.SetShownByPage(std::ranges::all_of(shownOn_, &Condition::Holds));
}

}  // namespace tarvexo
