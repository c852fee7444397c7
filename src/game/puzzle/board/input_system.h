// Lets the player slide one block along its row. Only a drag that begins on the player's turn picks a block up; any
// other, and any second finger, is ignored from beginning to end and leaves nothing behind.
#pragma once

#include <optional>
#include <vector>

#include "game/puzzle/world/board_system.h"

namespace tarvexo {

struct PointerEvent;

class InputSystem final : public BoardSystem {
public:
    using BoardSystem::BoardSystem;

    void Init() override;
    // Makes the block draggable.
    void InitListener(const BlockEntity& block);

    // The block that is being dragged, or null.
    const BlockEntity* Held() const;
    // Puts it back where it was picked up; the rest of that drag is ignored.
    void CancelDrag();

private:
    static void InitBoxCollider(const BlockEntity& block);
    struct Drag {
        Handle<BlockEntity> block;
        int pointerId = 0;
        // The bounds of its object's x.
        float leftPos = 0;
        float rightPos = 0;
        std::vector<Handle<SceneObject>> guides{};
    };

    void OnPress(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    bool IsOwnDrag(const PointerEvent& event) const;
    void ShowGuides(const BlockEntity& block);
    // Lets go of the held block in that column of its row.
    void PlaceBlock(int column);

    std::optional<Drag> drag_;
};

}  // namespace tarvexo
