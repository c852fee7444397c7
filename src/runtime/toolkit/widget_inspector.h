// Describes what the stage shows for the driver and for tests. A path is the names from a screen's root inwards, such
// as "MainUI/btn_play". Layer windows, groups and unnamed panels are left out, a list's item is its number, a button's
// title has the button's path, and an unnamed text or button is "#" and its position.
#pragma once

#include <string>

#include "runtime/engine/overlay.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Stage;

class WidgetInspector {
public:
    WidgetInspector(const Stage& stage, Inspection& inspection);

    void Visit(const Widget& widget, const std::string& parentPath = {}, Rect clip = kDesignRect);

private:
    static bool Encloses(const Widget& outer, const Widget* inner);
    static bool IsFadedOut(const Widget& widget);
    static bool IsTarget(const Widget& widget);
    std::string SegmentOf(const Widget& widget) const;
    void AddTarget(const Widget& widget, const std::string& path, Rect clip);
    void AddWrapped(const Widget& widget);

    const Stage& stage_;
    Inspection& inspection_;
    // A widget that takes touches all over the screen, until the visit gets to it.
    const Widget* coverAhead_;
};

}  // namespace tarvexo
