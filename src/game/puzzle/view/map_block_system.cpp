/*
 * Spawns the background once, dresses it in the current skin's two sprites and fills it with one
 * cell object for each place in the grid.
 */
#include "game/puzzle/view/map_block_system.h"

#include <string>

#include "game/app/constants/resource_paths.h"
#include "game/app/loading/main_scene.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/visual/sprite_renderer.h"

namespace tarvexo {

void MapBlockSystem::Init() {
    const GameObjectSystem& objects = Systems().gameObjectSystem;
    // This must come first: ShowSprite and OnCreate both work on `bg`.
    world.bg = objects.Spawn("Prefab/BG/Map", {GameConst::kCameraPosition.x, GameConst::kCameraPosition.y, 0.0f});
    const SkinVO& skin = SkinVOModel::Instance().RequireVO(PreferencesMgr::Instance().CurSkinID());
    // The names cross over: sceneResID belongs to the child "Bg", while bgResID belongs to
    // "MapBlock".
    ShowSprite("Bg", skin.sceneResID);
    ShowSprite("MapBlock", skin.bgResID);
    OnCreate();
}

void MapBlockSystem::OnCreate() {
    const GameObjectSystem& objects = Systems().gameObjectSystem;
    for (int row = 0; row < GameConst::MAX_ROWS; ++row) {
        for (int column = 0; column < GameConst::MAX_COLMUNS; ++column) {
            MapBlockEntity& cell = objects.Spawn("Prefab/Map/Block", CellPosition(column, row));
            // Moved from the world's object to the background, so the cells go when it goes.
            cell.SetParent(world.bg.Get());
        }
    }
}

void MapBlockSystem::ShowSprite(const char* child, int spriteID) const {
    const std::string path = SpritePathConst::MapBgSpritePath + std::to_string(spriteID);
    world.bg->Require<SpriteRenderer>(child).SetSprite(
        MainScene::Loader().GetCache<SpriteAsset>(path, UAssetType::Sprite));
}

}  // namespace tarvexo
