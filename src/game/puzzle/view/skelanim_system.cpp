/*
 * Brings a few random common blocks to life: each is squashed briefly and, if the skin has an
 * animation for it, its skeleton plays. A new round first stops the skeletons of the last one.
 */
#include "game/puzzle/view/skelanim_system.h"

#include <utility>

#include "game/app/prefs/preferences_mgr.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/rules/prop_rules.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/engine/visual/skeleton.h"

namespace tarvexo {
namespace {

constexpr int kSquareSkin = 1;
constexpr int kDogSkin = 2;
constexpr float kSquashedScale = 0.5f;
constexpr float kSquashSeconds = 0.1f;

}  // namespace

void SkelanimSystem::RandomSkelanimEntity() {
    // Skeletons that went with their blocks have empty handles and are skipped.
    for (const auto& skeleton : std::exchange(playing_, {})) {
        if (skeleton) skeleton->Stop();
    }
    // The indices are used on blockEntities too, so the layout must list the blocks in the same
    // order.
    std::vector<int> candidates = CommonBlocks(world.Layout());
    // The white column hangs on the dragged block and would be squashed with it.
    std::erase_if(candidates,
                  [&](int index) { return world.blockEntities[index].get() == Systems().inputSystem.Held(); });
    for (int count = 0; count < GameConst::RandomAnimaBlockCount && !candidates.empty(); ++count) {
        // Scales the draw to an index: 0.5 with 7 candidates gives 3. Erasing the pick afterwards
        // keeps a block from being chosen twice.
        const auto pick =
            candidates.begin() + static_cast<int>(chance_.Next() * static_cast<double>(candidates.size()));
        Animate(*world.blockEntities[*pick]->gameObjectComponent.gameObject);
        candidates.erase(pick);
    }
}

void SkelanimSystem::Animate(SceneObject& block) {
    Tween::Sequence(block)
        .Append(Tween::ScaleY(block, kSquashedScale, kSquashSeconds).SetEase(Ease::OutSine))
        .Append(Tween::ScaleY(block, 1, kSquashSeconds).SetEase(Ease::OutSine));
    Skeleton* skeleton = block.GetComponentInChildren<Skeleton>();
    if (const char* animation = skeleton ? PickAnimation(*skeleton) : nullptr) {
        skeleton->Play(animation);
        playing_.emplace_back(skeleton);
    }
}

// Null means that the block is only squashed. The dog skin draws between two variants unless its
// skeleton has a single animation.
const char* SkelanimSystem::PickAnimation(const Skeleton& skeleton) {
    switch (PreferencesMgr::Instance().CurSkinID()) {
        case kSquareSkin:
            return "10025";
        case kDogSkin:
            if (skeleton.AnimationCount() == 1) return "10027";
            return chance_.Next() < 0.5 ? "10027_1" : "10027_2";
        default:
            return nullptr;
    }
}

}  // namespace tarvexo
