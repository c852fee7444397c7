// Opens and closes the overlay's physical-card panel and the tip that answers its cash-out button.
#pragma once

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class FieldList;

class PPCardPhysical final : public Component {
public:
    static void Describe(FieldList& fields);

    static void OpenUI();
    void CloseUI();
    void CashOut();
    void CloseTipUI();
};

}  // namespace tarvexo
