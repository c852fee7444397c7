// Siblings that are arranged, shown, faded, moved and clicked as one: a row, a column, a grid or a free group.
// The members stay children of the panel, so their positions are in the panel's coordinates.
#pragma once

#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Group : public Widget {
public:
    // Takes the members along.
    void SetPosition(Vec2 position) override;
    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    friend class Layout;

    Vec2 Measure(Vec2 room) override;
    void ArrangeContent() override;

private:
    Flow flow_;
};

}  // namespace tarvexo
