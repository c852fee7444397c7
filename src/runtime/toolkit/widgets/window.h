// A panel that sits directly on the stage's root, stacked by its sorting order.
#pragma once

#include <memory>

#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class Window : public Panel {
public:
    // Puts it on the root. One that has no size takes the root's.
    static Handle<Window> Show(std::unique_ptr<Window> window);
};

}  // namespace tarvexo
