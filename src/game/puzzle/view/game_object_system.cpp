/*
 * Takes scene objects from the loader's cache, hangs them under the world's object and moves them
 * by tweens. A block's position is the truth and its object follows: callers set the position
 * first, then choose how the object gets there. The functions that move or copy a block need the
 * object that Add gave it.
 */
#include "game/puzzle/view/game_object_system.h"

#include <stdexcept>
#include <utility>

#include "game/app/loading/main_scene.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/board/game_const.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/tween/animator.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {
namespace {

constexpr float kFadedAlpha = 0.3f;
constexpr float kShakeDistance = 0.1f;
constexpr float kShakeSeconds = 0.08f;
constexpr int kShakes = 4;

SceneObject& ObjectOf(const BlockEntity& block) {
    return *block.gameObjectComponent.gameObject;
}

}  // namespace

SceneObject& GameObjectSystem::Spawn(const std::string& path) const {
    SceneObject* object = MainScene::Loader().GetCacheGameObject(path);
    if (!object) throw std::runtime_error("the board has no template \"" + path + "\"");
    object->SetParent(&world.Object());
    return *object;
}

SceneObject& GameObjectSystem::Spawn(const std::string& path, Vec3 position) const {
    SceneObject& object = Spawn(path);
    object.SetPosition(position);
    return object;
}

// The block's path and position must be set before this call, as both decide what is spawned and
// where.
void GameObjectSystem::Add(BlockEntity& block) const {
    block.gameObjectComponent.gameObject = Spawn(block.gameObjectComponent.prefabPtah, block.position.value);
}

SceneObject& GameObjectSystem::SpawnFadedCopy(const BlockEntity& block) const {
    SceneObject& copy = ObjectOf(block).Clone(&world.Object());
    // A copy would grow in like a new block.
    for (Animator* animator : copy.GetComponentsInChildren<Animator>()) {
        if (animator->IsPlaying()) animator->Play(animator->CurrentClip(), 1.0f);
        animator->SetEnabled(false);
    }
    // One sorting order lower, so that the copy is drawn behind the block it was taken from.
    for (Visual* visual : copy.GetComponentsInChildren<Visual>()) {
        visual->SetMaterialAlpha(kFadedAlpha);
        --visual->sortingOrder;
    }
    return copy;
}

// The tweens go first so that none goes on driving an object that is being destroyed.
void GameObjectSystem::Discard(const Handle<SceneObject>& object) {
    if (!object) return;
    Tween::KillAllOf(*object);
    object->SetActive(false);
    object->Destroy();
}

void GameObjectSystem::DiscardAll(std::vector<Handle<SceneObject>>& objects) {
    // The list is emptied before the first object is discarded, so the loop runs over its own copy
    // of the handles.
    for (const auto& object : std::exchange(objects, {})) Discard(object);
}

void GameObjectSystem::UpdateUpPos(const BlockEntity& block) {
    Tween::Move(ObjectOf(block), block.position.value, GameConst::BlockUpTime).SetEase(Ease::OutSine);
}

void GameObjectSystem::UpdateDowmPos(const BlockEntity& block) {
    Tween::Move(ObjectOf(block), block.position.value, GameConst::BlockDownTime).SetEase(Ease::OutBounce);
}

// One shake goes 0.1 to the left and back in two legs of 0.08 seconds. It ends on the block's own
// x.
void GameObjectSystem::UpdateShake(const BlockEntity& block) {
    SceneObject& object = ObjectOf(block);
    const float x = block.position.value.x;
    Tween::Sequence(object)
        .Append(Tween::MoveX(object, x - kShakeDistance, kShakeSeconds))
        .Append(Tween::MoveX(object, x, kShakeSeconds))
        .SetLoops(kShakes);
}

// A tween left running would pull the object away from the cell again. The scale is reset because
// a squash may have been stopped halfway.
void GameObjectSystem::SnapToCell(const BlockEntity& block) {
    SceneObject& object = ObjectOf(block);
    Tween::KillAllOf(object);
    object.SetPosition(block.position.value);
    object.SetLocalScale(Vec3(1.0f));
}

}  // namespace tarvexo
