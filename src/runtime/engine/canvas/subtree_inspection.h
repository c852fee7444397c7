// Puts into words what a subtree shows, for the driver and for tests.
//
// A path is the page's name and the object's own, without "(Clone)": "HelpPage/btn_back". The page is the object
// directly under the canvas or under a CanvasPages, or else the subtree's root. What lies in a button or in a row of
// a grid has that one's name in between, and a name that a page has more than once is numbered from its second use:
// "RedeemPage/row/btn_get/label", "RedeemPage/row[1]/btn_get/label".
#pragma once

#include "runtime/engine/overlay.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

void InspectSubtree(const SceneObject& root, const Affine& worldToDesign, Inspection& inspection);

}  // namespace tarvexo
