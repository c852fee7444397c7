/*
 * Plays the three props as timed animations that change the board at their end or, for the hammer,
 * at each blow. Begin is the common gate: it refuses when the world allows no prop, and otherwise
 * interrupts the turn. The targets are then held as handles, because the effects come later than
 * the choice. Magnets and hammer end in Finish, which hands over to the maps system after a wait,
 * while lightning hands its target over directly. Cancel empties all the lists that these steps
 * share.
 */
#include "game/puzzle/props/prop_system.h"

#include <utility>

#include "framework/platform/audio/audio_mgr.h"
#include "game/app/constants/resource_paths.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/rules/prop_rules.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/random.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {
namespace {

// The effects inside the icons.
constexpr const char* kMagnetPull = "50008";
constexpr const char* kHammerImpact = "50009";
constexpr const char* kHammerSparkle = "50011";

constexpr float kWobbleSeconds = 0.1f;
constexpr float kHoverHeight = 0.2f;
constexpr float kPullSeconds = 0.8f;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kSwingSeconds = 0.3f;
constexpr float kImpactSeconds = 0.2f;
// The one hammer that is drawn to strike from higher up.
constexpr int kTallHammerIcon = 20107;

Vec3 Above(const BlockEntity& block, float height) {
    return block.position.value + Vec3(0.0f, height, 0.0f);
}

// Move and scale run side by side. The sequence is returned unfinished, so callers append their
// own steps to it.
Tween FlyTo(SceneObject& icon, Vec3 place, Vec3 scale) {
    return Tween::Sequence(icon)
        .Append(Tween::Move(icon, place, GameConst::PropMoveUpTime))
        .Join(Tween::Scale(icon, scale, GameConst::PropMoveUpTime));
}

Action ShowEffect(SceneObject& icon, const char* child) {
    return {&icon, [&icon, child] { icon.Require(child).SetActive(true); }};
}

}  // namespace

// A refusal changes nothing. After true the turn is interrupted, so the caller must see to it that
// the maps system takes over again, even if the prop finds no target.
bool PropSystem::Begin(const char* sound) {
    if (!world.CanUseProp()) return false;
    world.InterruptTurn();
    AudioMgr::Instance().PlayPlayGameAudio(sound);
    return true;
}

SceneObject& PropSystem::SpawnIcon(const std::string& pathPrefix, int icon) {
    return *icons_.emplace_back(Systems().gameObjectSystem.Spawn(pathPrefix + std::to_string(icon)));
}

void PropSystem::Finish() {
    GameObjectSystem::DiscardAll(icons_);
    world.After(GameConst::UsePropWaitTime, {&Systems().mapsSystem, &MapsSystem::TimerEliminateMapTimerCheckMap});
}

void PropSystem::Cancel() {
    GameObjectSystem::DiscardAll(icons_);
    absorbed_.clear();
    DecomposeEntities.clear();
}

// ---- Lightning

void PropSystem::ElectricShockProp(int icon) {
    const std::vector<int> candidates = CommonBlocks(world.Layout());
    // The candidates are checked before Begin, so a board without common blocks does not interrupt
    // the turn.
    if (candidates.empty() || !Begin("ElectricShock")) return;
    const int pick = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // A layout index is also the index into blockEntities. The handle is taken now because the
    // strike comes only after the flight.
    const Handle<BlockEntity> target = world.blockEntities[pick].get();

    SceneObject& bolt = SpawnIcon(PrefabPathConst::ElectricShockPath, icon);
    const Tween flight = FlyTo(bolt, GameConst::PropMoveCenter, GameConst::PropScaleBig);
    const Vec3& left = GameConst::DecomposeRotateOne;
    const Vec3& right = GameConst::DecomposeRotateTwo;
    // Six turns of 0.1 seconds, the last of them back to upright before the bolt drops.
    for (const Vec3& angles : {left, right, left, right, left, Vec3(0.0f)}) {
        flight.Append(Tween::Rotate(bolt, angles, kWobbleSeconds));
    }
    const auto strike = [this, target] {
        GameObjectSystem::DiscardAll(icons_);
        Systems().mapsSystem.ElectricShockPropEffectBack(*target);
    };
    flight.Append(Tween::Move(bolt, target->position.value, GameConst::PropMoveDowmTime))
        .Append(Tween::Scale(bolt, GameConst::PropScaleSmall, GameConst::PropMoveDowmTime))
        .OnComplete({this, strike});
}

// ---- Magnets

void PropSystem::SameColorAbsorb(const AbsorbRequest& request) {
    if (!Begin("SameColorAbsorb")) return;
    for (const int index : CommonBlocks(world.Layout())) {
        BlockEntity& block = *world.blockEntities[index];
        if (block.gameObjectComponent.blockColor != request.color) continue;
        absorbed_.emplace_back(block);
        SceneObject& magnet = SpawnIcon(PrefabPathConst::SameColorAbsorbPathPrefix, request.icon);
        Tween::Sequence(magnet)
            .Append(Tween::Move(magnet, Above(block, kHoverHeight), GameConst::PropMoveUpTime))
            .AppendWait(GameConst::PropMoveStopTime)
            .OnComplete(ShowEffect(magnet, kMagnetPull));
    }
    // Begin has already interrupted the turn, so with no block of that colour the board check is
    // called at once; there are no icons to wait for.
    if (absorbed_.empty()) {
        Systems().mapsSystem.TimerEliminateMapTimerCheckMap();
        return;
    }
    // All magnets fly at the same time, so one delay covers them however many there are: the
    // flight, the stop and 0.8 seconds of pulling.
    world.After(GameConst::PropMoveUpTime + GameConst::PropMoveStopTime + kPullSeconds,
                {this, &PropSystem::TimerRemoveElectricShockGo});
}

void PropSystem::TimerRemoveElectricShockGo() {
    for (const auto& block : std::exchange(absorbed_, {})) Systems().mapsSystem.RemoveForScore(*block);
    Finish();
}

// ---- The hammer

void PropSystem::DecomposeBlock(int icon) {
    if (!Begin("Decompose")) return;
    // The whole plan is made on the untouched board. Its indices are turned into handles here,
    // since each blow removes a block and would shift them.
    for (HammerBlow& blow : PlanDecompose(world.Layout())) {
        DecomposeEntities.push_back({world.blockEntities[blow.target].get(), std::move(blow.pieces)});
    }
    hammerLift_ = icon == kTallHammerIcon ? kHoverHeight : 0;
    SceneObject& hammer = SpawnIcon(PrefabPathConst::DecomposeBlockPath, icon);
    FlyTo(hammer, GameConst::PropMoveCenter, GameConst::PropScaleBig)
        .AppendCall(ShowEffect(hammer, kHammerSparkle))
        .AppendWait(GameConst::PropMoveStopTime)
        .OnComplete({this, &PropSystem::SwingAtNextTarget});
}

// Swings and Hit call each other until the queue is empty, using the one hammer throughout. An
// empty plan also ends here, in Finish.
void PropSystem::SwingAtNextTarget() {
    if (DecomposeEntities.empty()) {
        Finish();
        return;
    }
    SceneObject& hammer = *icons_.front();
    FlyTo(hammer, Above(*DecomposeEntities.front().target, hammerLift_), GameConst::PropScaleSmall)
        .Append(Tween::Rotate(hammer, GameConst::DecomposeRotateOne, kWindUpSeconds))
        .AppendWait(GameConst::PropMoveStopTime)
        .Append(Tween::Rotate(hammer, GameConst::DecomposeRotateTwo, kSwingSeconds).SetEase(Ease::InBack))
        .AppendCall(ShowEffect(hammer, kHammerImpact))
        .AppendWait(kImpactSeconds)
        .OnComplete({this, &PropSystem::Hit});
}

void PropSystem::Hit() {
    // Switched off so that the next swing can show the impact afresh.
    icons_.front()->Require(kHammerImpact).SetActive(false);
    const Blow blow = std::move(DecomposeEntities.front());
    DecomposeEntities.pop_front();
    if (blow.pieces.empty()) {
        Systems().mapsSystem.RemoveForScore(*blow.target);
    } else {
        // The target must leave the board first, because its pieces need empty cells. A target
        // without pieces is removed for score instead.
        Systems().mapsSystem.RemoveBlock(*blow.target);
        Systems().createSyatem.AddBlocks(blow.pieces);
    }
    SwingAtNextTarget();
}

}  // namespace tarvexo
