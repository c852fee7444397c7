// Makes the widgets of one component from its description.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/layout.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class WidgetBuilder {
public:
    // Gives the component laid out, with its fields bound and its automatic transitions playing.
    static std::unique_ptr<Panel> Build(const ItemDesc& item);

private:
    explicit WidgetBuilder(Panel& root) : root_(root) {}

    void Fill(Widget& widget, const WidgetDesc& description);
    void AddChild(Panel& parent, Widget* group, const WidgetDesc& description);
    void ApplyAttributes(Widget& widget, const WidgetDesc& description) const;
    void BindPages(Widget& widget, const WidgetDesc& description) const;
    void AddTransitions();
    PageController& FindController(const std::string& name) const;

    Panel& root_;
    std::vector<Panel*> scopes_;  // the panels being filled, outermost first
    std::vector<std::pair<Panel*, const WidgetDesc*>> animated_;
    std::list<Layout::Hold> holds_;
};

}  // namespace tarvexo
