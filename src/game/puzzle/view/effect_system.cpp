/*
 * Spawns the board's effects through GameObjectSystem and keeps a handle to each, so that Clear
 * can end them early. The burst and the lightning are given a fixed time to live. The light
 * towards the reward bar lives as long as its flight, and its arrival is announced to the battle
 * screen.
 */
#include "game/puzzle/view/effect_system.h"

#include <array>

#include "framework/core/event/dispatchers.h"
#include "framework/ui/camera/camera_mgr.h"
#include "game/app/constants/resource_paths.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/tween/tween.h"

namespace tarvexo {
namespace {

struct RowEffect {
    int skinID;
    const char* path;
    float seconds;
};
// A skin without an entry here gets no burst.
constexpr RowEffect kRowEffects[] = {
    {1, PrefabPathConst::CommonEffectPath, GameConst::CommonEffectTime},
    {2, PrefabPathConst::DogEffectPath, GameConst::DogEffectTime},
    {3, PrefabPathConst::CakeEffectPath, GameConst::CakeEffectTime},
};
// Indexed by width - 1, so the order matters.
constexpr std::array kLightningByWidth{PrefabPathConst::FunctionOneEffectPath, PrefabPathConst::FunctionTwoEffectPath,
                                       PrefabPathConst::FunctionThreeEffectPath,
                                       PrefabPathConst::FunctionFourEffectPath};

constexpr float kRowEffectLift = 0.3f;
constexpr float kLightSecondsPerRow = 0.1f;

Vec3 RowAnchor(int row) {
    return CellPosition(0, row) + Vec3(GameConst::CommonEffectPosXOffset, GameConst::CommonEffectPosYOffset, 0.0f);
}

}  // namespace

SceneObject& EffectSystem::Show(const char* path, Vec3 position) {
    // Handles of effects that have ended test false. Dropping them here keeps the list from
    // growing through a long game.
    std::erase_if(effects_, [](const EffectEntity& effect) { return !effect; });
    return *effects_.emplace_back(Systems().gameObjectSystem.Spawn(path, position));
}

void EffectSystem::CreateRemoveEffect(int row) {
    for (const RowEffect& effect : kRowEffects) {
        if (effect.skinID != PreferencesMgr::Instance().CurSkinID()) continue;
        Show(effect.path, RowAnchor(row) + Vec3(0.0f, kRowEffectLift, 0.0f)).Destroy(effect.seconds);
    }
}

void EffectSystem::RemoveEffectUp(int row) {
    if (!TarvexGlobal::Instance().Slot) return;
    // The battle screen answers by moving bankRatePos to where the light should land.
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshComDiamondsBarPos);
    const Vec2 bar = FlipScreenY(BattleDataMgr::Instance().bankRatePos);
    // The depth is set to 0 whatever the camera returns.
    const Vec3 target(CameraMgr::Instance().ScreenPosToWorldPosV2(Vec3(bar, 0.0f)), 0.0f);

    SceneObject& light = Show(PrefabPathConst::EliminateRowUpEffect, RowAnchor(row));
    // The capture refers to the scene object itself, not to a local of this function, so it stays
    // usable after the return.
    const auto arrive = [&light] {
        light.Destroy();
        CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshDiamondLight);
    };
    // The time depends on the row alone: a light from row 2 flies 0.2 seconds less than one from
    // row 0.
    const float seconds = static_cast<float>(GameConst::MAX_ROWS - row) * kLightSecondsPerRow;
    Tween::Move(light, target, seconds).OnComplete({this, arrive});
}

// A width outside 1 to 4 makes at() throw.
void EffectSystem::CreateFunctionEffect(const BlockEntity& block) {
    Show(kLightningByWidth.at(block.Width() - 1), block.position.value).Destroy(GameConst::FunctionEffectTime);
}

void EffectSystem::Clear() {
    GameObjectSystem::DiscardAll(effects_);
}

}  // namespace tarvexo
