/*
 * Holds the selected page index and announces real changes; selecting by name ends in
 * SetSelectedIndex(), so both ways share one range check.
 */
#include "runtime/toolkit/page_controller.h"

#include <algorithm>

namespace tarvexo {

PageController::PageController(std::string name, int index, std::vector<std::string> pages, int initial)
    : name_(std::move(name)), index_(index), pages_(std::move(pages)), selected_(initial) {}

void PageController::SetSelectedIndex(int index) {
    if (index < 0 || index >= PageCount() || index == selected_) return;
    selected_ = index;
    changed_();
}

void PageController::SetSelectedPage(std::string_view name) {
    // For an unknown name find() gives the end, so the index equals PageCount() and is refused.
    SetSelectedIndex(static_cast<int>(std::ranges::find(pages_, name) - pages_.begin()));
}

void PageController::OnChanged(Action handler) {
    if (!changed_.Contains(handler)) changed_.Add(std::move(handler));
}

}  // namespace tarvexo
