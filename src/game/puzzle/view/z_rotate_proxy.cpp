/*
 * Turns the owning object about its z axis each frame, scaled by frame time.
 */
#include "game/puzzle/view/z_rotate_proxy.h"

#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/time.h"

namespace tarvexo {

TARVEXO_COMPONENT(ZRotateProxy);

void ZRotateProxy::Describe(FieldList& fields) {
    fields.Add("speed", &ZRotateProxy::speed).Add("dir", &ZRotateProxy::dir);
}

void ZRotateProxy::OnFrame() {
    // With the defaults, half a second adds -80 * 1 * 0.5 = -40 degrees.
    Object().Rotate({0.0f, 0.0f, speed * static_cast<float>(dir) * Time::Delta()});
}

}  // namespace tarvexo
