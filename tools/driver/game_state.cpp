/*
 * Turns the running game into the JSON that `state` prints, by two separate readings that change
 * nothing themselves. One walks the open screens and then the pages on a second canvas, and gives
 * their names in one list. The other reads the current world and the battle data, and says whether
 * a move would be taken now. Both may be asked before a game or a screen exists, and then give
 * null or an empty list.
 */
#include "driver/game_state.h"

#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/input/event_util.h"
#include "framework/ui/screen/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "runtime/engine/overlay.h"
#include "runtime/io/text.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

Json OpenScreenNames() {
    Json::Array names;
    if (const UIMgr* screens = UIMgr::TryInstance()) {
        for (const BaseUI* screen : screens->OpenScreens()) {
            if (screen->baseUI && screen->baseUI->Visible()) names.emplace_back(screen->uiName);
        }
    }
    // Each child of this canvas is listed without a test of visibility, unlike the screens above.
    // An instance named "BigPPUI(Clone)" comes out as "BigPPUI", so it matches its sample's name.
    if (const SceneObject* pages = ZqUIToolCtrl::GetZqCanvas()) {
        for (const SceneObject* page : pages->Children()) names.emplace_back(ReplaceAll(page->Name(), "(Clone)", ""));
    }
    return names;
}

namespace {

Json Describe(const BoardLayout& blocks) {
    Json::Array described;
    for (const Block& block : blocks) {
        // The enums go out as their numbers, so reordering their values changes what scripts read.
        described.emplace_back(Json::Object{{"x", block.x},
                                            {"y", block.y},
                                            {"size", block.size},
                                            {"type", static_cast<int>(block.type)},
                                            {"color", static_cast<int>(block.color)}});
    }
    return described;
}

// A popup keeps the pointer off the board by covering it or by switching the camera's raycaster off.
bool PointerReachesBoard() {
    // Both conditions are needed, since a popup may use either way. Overlays are probed at a
    // single point, PropMoveCenter turned into UI coordinates.
    const CameraMgr& cameras = CameraMgr::Instance();
    return EventUtil::Get2DRaycaster(*cameras.mainCamera).IsEnabled() &&
           !Overlay::TopmostAt(cameras.WorldPosToUIPos(GameConst::PropMoveCenter));
}

}  // namespace

Json DescribeGame() {
    const GamePlayWorld* world = GamePlayWorld::Current();
    if (!world) return nullptr;
    const BattleData& battle = BattleDataMgr::Instance().battleData;
    // `ready` is false while the world is busy and also while a popup holds the pointer off, so a
    // script can wait on this one flag before it drags.
    return Json::Object{{"ready", world->IsAwaitingMove() && PointerReachesBoard()},
                        {"score", battle.CurScore()},
                        {"level", battle.CurLevel()},
                        {"blocks", Describe(world->Layout())},
                        {"preview", Describe(world->Systems().createSyatem.Preview())}};
}

}  // namespace tarvexo
