// Spins its object; for templates.
#pragma once

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class ZRotateProxy final : public Component {
public:
    static void Describe(FieldList& fields);

    void OnFrame() override;

    float speed = -80;  // degrees a second
    int dir = 1;
};

}  // namespace tarvexo
