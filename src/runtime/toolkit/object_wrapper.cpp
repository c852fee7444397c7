/*
 * Holds one scene object as the root of a SubtreeView and keeps it under the stage meanwhile.
 */
#include "runtime/toolkit/object_wrapper.h"

#include "runtime/engine/canvas/subtree_view.h"
#include "runtime/toolkit/stage.h"

namespace tarvexo {

ObjectWrapper::ObjectWrapper() : view_(std::make_unique<SubtreeView>()) {}

ObjectWrapper::~ObjectWrapper() {
    if (SceneObject* target = view_->Root()) target->Destroy();
}

Handle<SceneObject> ObjectWrapper::Target() const {
    return view_->Root();
}

void ObjectWrapper::SetTarget(SceneObject* target) {
    // Done before the new parent is set, so giving the same object again leaves it under the
    // stage.
    if (SceneObject* previous = view_->Root()) previous->SetParent(nullptr, false);
    if (target) target->SetParent(Stage::Instance().Object().Get(), false);
    view_->SetRoot(target);
}

}  // namespace tarvexo
