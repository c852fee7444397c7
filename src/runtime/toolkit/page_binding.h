// Keeps one widget in step with the page controllers that its XML mentions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/page_controller.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

// Sets an attribute, and logs a failure with its place: a missing picture should not cost the whole screen.
void ApplyAttribute(Widget& widget, std::string_view name, std::string_view value, const std::string& place);

class PageBinding {
public:
    using ControllerFinder = std::function<PageController&(const std::string& name)>;

    // `base` holds the attributes that the widget has when no variant applies. The controllers keep the binding.
    static void Bind(Widget& widget, const WidgetDesc& description, const Attributes& base,
                     const ControllerFinder& find);

private:
    struct Condition {
        bool Holds() const { return controller && pages[controller->SelectedIndex()]; }

        Handle<PageController> controller;
        std::vector<bool> pages;
    };
    struct Variant {
        Condition when;
        Attributes attributes;
    };

    static Condition Resolve(const PageCondition& condition, const ControllerFinder& find);
    void Apply(Widget& widget);

    std::string place_;
    std::vector<Condition> shownOn_;
    std::vector<Variant> variants_;
    Attributes base_;
    Attributes applied_;
};

}  // namespace tarvexo
