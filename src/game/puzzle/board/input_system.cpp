/*
 * Turns pointer events on a block's object into a slide along its row. InitListener hooks up the
 * four handlers; OnBeginDrag opens drag_ with the bounds of the slide, OnDrag moves just the
 * object, and PlaceBlock closes drag_ and writes the new column to the block. Later events of a
 * drag count only while drag_ matches their pointer and object. A drop in another column hands
 * over to MapsSystem::SettleMove, while a drop in the same column leaves the turn open.
 */
#include "game/puzzle/board/input_system.h"

#include <algorithm>

#include "framework/core/event/dispatchers.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/input/drag_listener.h"
#include "framework/ui/input/event_util.h"
#include "framework/ui/input/penetraters.h"
#include "game/app/constants/resource_paths.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/rules/board_rules.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/input/event_system.h"

namespace tarvexo {
namespace {

// Row 0 has its middle at y = 0 and the top row at upDistance * kTopRow, so half of that is the
// centre.
constexpr float kMiddleOfBoard = GameConst::upDistance * kTopRow / 2;

Camera& MainCamera() {
    return *CameraMgr::Instance().mainCamera;
}

// Takes the block by value, so the column can be replaced without touching the real shape.
float PivotX(Block block, int column) {
    block.x = column;
    return BlockPosition(block).x;
}

}  // namespace

void InputSystem::Init() {
    EventUtil::Get2DRaycaster(MainCamera());
}

void InputSystem::InitListener(const BlockEntity& block) {
    SceneObject& object = *block.gameObjectComponent.gameObject;
    DragListener& listener = DragListener::GetForm2D(object);
    listener.onInitializePotentialDrag.Set({this, &InputSystem::OnPress});
    listener.onBeginDrag.Set({this, &InputSystem::OnBeginDrag});
    listener.onDrag.Set({this, &InputSystem::OnDrag});
    listener.onEndDrag.Set({this, &InputSystem::OnEndDrag});
    InitBoxCollider(block);
}

void InputSystem::InitBoxCollider(const BlockEntity& block) {
    // The collider spans whole cells, so a block of width 3 can be grabbed anywhere over 3 * 0.725
    // = 2.175 units.
    block.gameObjectComponent.gameObject->GetComponent<BoxCollider2D>()->size = {
        GameConst::balancedDistance * static_cast<float>(block.Width()), GameConst::upDistance};
}

const BlockEntity* InputSystem::Held() const {
    return drag_ ? drag_->block.Get() : nullptr;
}

// A block follows from the pointer's first pixel, except that a shaky tap must not dismiss a hint.
void InputSystem::OnPress(const PointerEvent& event) {
    if (!Systems().blockMoveHintDisplaySystem.IsShown()) EventSystem::SkipDragThreshold(event.pointerId);
}

void InputSystem::OnBeginDrag(const PointerEvent& event) {
    BlockEntity* block = BlockEntity::Of(*event.pointerDrag);
    if (!block || !world.IsAwaitingMove()) return;
    const Block shape = block->Shape();
    const ColumnRange range = IsValidMapPosition(world.Layout(), shape);
    // The range holds columns of the block's first cell, but OnDrag clamps the object's x, which
    // is at the pivot, so both ends are converted.
    drag_ = Drag{block, event.pointerId, PivotX(shape, range.left), PivotX(shape, range.right)};
    ClickPenetrater::Add(*event.pointerDrag);
    // The object may still be on its way to the stored position from which the guides are placed,
    // so it is put there first.
    GameObjectSystem::SnapToCell(*block);
    ShowGuides(*block);

    Systems().blockMoveHintSystem.Withdraw();
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::CloseBlockMoveHint);
    // This counts the rows cleared by one input and serves as the combo in scoring, so a new drag
    // starts it from 0.
    BattleDataMgr::Instance().battleData.curOneInputRemoveRow = 0;
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshNewPlayBlock, false);
}

// A faded copy stays where the block was, and a white column travels with it.
void InputSystem::ShowGuides(const BlockEntity& block) {
    GameObjectSystem& objects = Systems().gameObjectSystem;
    SceneObject& object = *block.gameObjectComponent.gameObject;
    drag_->guides.emplace_back(objects.SpawnFadedCopy(block));

    const Vec3 place{block.position.value.x, kMiddleOfBoard, 0.0f};
    SceneObject& column = objects.Spawn(PrefabPathConst::InputWhiteBackPath, place);
    column.SetParent(&object);
    column.SetLocalScale({static_cast<float>(block.Width()), 1.0f, 1.0f});
    drag_->guides.emplace_back(column);
}

bool InputSystem::IsOwnDrag(const PointerEvent& event) const {
    // Held() comes first: it is null once the drag has ended or been cancelled, and the tests
    // after it read drag_.
    return Held() && event.pointerId == drag_->pointerId && event.pointerDrag == Held()->gameObjectComponent.gameObject;
}

void InputSystem::OnDrag(const PointerEvent& event) {
    if (!IsOwnDrag(event)) return;
    SceneObject& object = *event.pointerDrag;
    const Camera& camera = MainCamera();
    Vec3 position = object.Position();
    // The delta is in pixels, so it is added in screen space and converted back. It starts from
    // the object's clamped position, so a block at a bound moves off again as soon as the pointer
    // turns round.
    const Vec3 target = camera.ScreenToWorld(camera.WorldToScreen(position) + Vec3(event.delta.x, 0.0f, 0.0f));
    position.x = std::clamp(target.x, drag_->leftPos, drag_->rightPos);
    object.SetPosition(position);
}

void InputSystem::OnEndDrag(const PointerEvent& event) {
    if (!IsOwnDrag(event)) return;
    Systems().createSyatem.InitListener();
    // Copied now, because PlaceBlock overwrites the column and ends the hold.
    const Block start = Held()->Shape();
    // The pivot offset comes off before rounding. A block of width 2 dropped at x = 3.0 gives (3.0
    // - 0.351) / 0.725 = 3.65, hence column 4.
    const int column = VectorTool::Round(event.pointerDrag->Position() - Vec3(PivotOffset(start.size), 0.0f, 0.0f)).x;
    PlaceBlock(column);
    if (column == start.x) {
        // The turn goes on, so its hint is on offer again.
        GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::RecalculateBlockMoveHint);
        return;
    }
    AudioMgr::Instance().PlayPlayGameAudio("BlockMove");
    Systems().mapsSystem.SettleMove();
}

void InputSystem::CancelDrag() {
    // Dragging moves the object but not flagComponent, which therefore still holds the column of
    // the pick-up.
    if (Held()) PlaceBlock(Held()->flagComponent.x);
}

void InputSystem::PlaceBlock(int column) {
    // The reference and the guides are both reached through drag_, so they are dealt with before
    // the reset. A drag must be open.
    BlockEntity& block = *drag_->block;
    GameObjectSystem::DiscardAll(drag_->guides);
    drag_.reset();
    block.MoveTo(column, block.flagComponent.y);
    GameObjectSystem::SnapToCell(block);
}

}  // namespace tarvexo
