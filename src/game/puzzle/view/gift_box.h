// The gift box that floats across the board and pays when it is tapped. TarvexGlobal::Lihe is true for exactly as long
// as one exists, however it goes.
#pragma once

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class GiftBox final : public Component {
public:
    // Does nothing while there is a box already, or while a reward window or the slot machine is open.
    static void Launch(SceneObject& board);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Open();
};

}  // namespace tarvexo
