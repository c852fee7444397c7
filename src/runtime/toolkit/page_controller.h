// Chooses one of a component's pages. The XML says what each page shows, hides and changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class PageController : public Tracked {
public:
    PageController(std::string name, int index, std::vector<std::string> pages, int initial);

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    const std::vector<std::string>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // An index out of range or an unknown name changes nothing.
    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    const std::string& SelectedPage() const { return pages_[selected_]; }
    void SetSelectedPage(std::string_view name);

    // Runs after the widgets have taken on the new page.
    void OnChanged(Action handler);

private:
    std::string name_;
    int index_;
    std::vector<std::string> pages_;
    int selected_;
    Event<> changed_;
};

}  // namespace tarvexo
