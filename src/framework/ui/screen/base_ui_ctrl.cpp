/*
 * Defines the controller base's default constructor and destructor out of line.
 */
#include "framework/ui/screen/base_ui_ctrl.h"

namespace tarvexo {

BaseUICtrl::BaseUICtrl() = default;
BaseUICtrl::~BaseUICtrl() = default;

}  // namespace tarvexo
