/*
 * Runs one game from the making of its scene object to its shutdown. OnStart resets shared state,
 * builds the systems, and then lays out a new player's board, resumes the saved one or requests
 * rows. From there roundType steers the loop: in the Block round a frame picks up the request,
 * rows rise in delayed steps, and BlockDown leads on to a fall, a defeat or the player's turn. The
 * steps queued by After hang on pendingSteps_, so replacing or expiring that object cuts the
 * chain.
 */
#include "game/puzzle/world/game_play_world.h"

#include <utility>

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "game/activities/tasks/task_screen.h"
#include "game/app/constants/common_const.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/session/task_achievement_global.h"
#include "game/app/tables/board_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/rules/board_rules.h"
#include "game/puzzle/rules/prop_rules.h"
#include "game/puzzle/save/saved_board.h"
#include "game/puzzle/view/gift_box.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

constexpr int kOpeningRows = 2;
constexpr float kIdleAnimationSeconds = 5;
constexpr float kPropReminderSeconds = 20;

// An object that is already doomed counts as no game. The world returned may still be waiting for
// OnStart and have no systems, which Current checks in addition.
GamePlayWorld* ExistingWorld() {
    const SceneObject* object = AppObjConst::GamePlayGo.Get();
    return object && !object->IsDoomed() ? object->GetComponent<GamePlayWorld>() : nullptr;
}

void OpenTasksIfDue() {
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    if (!tasks.FinishTaskDetect() || !tasks.TaskTime()) return;
    ModuleMgr::UICtrl<TaskAchievenmentUICtrl>().OpenInTurn();
    Settings::SetFloat(TaskAchievementGlobal::kTaskTimeKey, Time::Now());
}

}  // namespace

void GamePlayWorld::StartGame(GameType mode) {
    if (ExistingWorld()) return;
    // Stored before the world exists, because its timers and its saving read the mode from here.
    // The Init in OnStart leaves it alone.
    BattleDataMgr::Instance().gameType = mode;
    AppObjConst::GamePlayGo = SceneObject::Make(AppObjConst::GamePlayGoName);
    AppObjConst::GamePlayGo->AddComponent<GamePlayWorld>();
}

void GamePlayWorld::StartGame() {
    StartGame(BattleDataMgr::Instance().gameType);
}

void GamePlayWorld::EndGame() {
    GamePlayWorld* world = ExistingWorld();
    if (!world) return;
    // With the handle cleared first, StartGame finds no game and can make a new one in the same
    // frame. Shutdown runs at once instead of waiting for the object's destruction.
    AppObjConst::GamePlayGo.Reset();
    world->Object().SetActive(false);
    world->Object().Destroy();
    world->Shutdown();
}

GamePlayWorld* GamePlayWorld::Current() {
    GamePlayWorld* world = ExistingWorld();
    return world && world->systems_ ? world : nullptr;
}

// Made here and not in OnStart, so that Shutdown can use it even when the game ends before its
// first frame.
GamePlayWorld::GamePlayWorld() : pendingSteps_(std::make_unique<Tracked>()) {}
// Defined in this file because the unique_ptr members need the complete BoardSystems and
// BlockEntity to delete them.
GamePlayWorld::~GamePlayWorld() = default;

// ---- The beginning and the end of a game

void GamePlayWorld::OnStart() {
    CameraMgr::Instance().mainCameraGo->SetPosition(GameConst::kCameraPosition);
    AudioMgr::Instance().PlayBGM("bgm_MainScene");
    // Sets level 1 and score 0; ResumeSavedGame replaces both later if there is a usable save.
    BattleDataMgr::Instance().Init();
    TarvexGlobal::Instance().OnDefualt();
    CommonConst::SetOpenBroadcastFunc(false);
    GameConst::isMove = false;
    GameConst::isCheckCreate = false;

    systems_ = std::make_unique<BoardSystems>(*this);
    // Every system exists before the first Init runs, so an Init may reach any other system, as
    // the message system does with the props.
    for (BaseSystem* system : systems_->All()) system->Init();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_Open);

    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (prefs.IsNewPlayer()) {
        systems_->createSyatem.NewPlayer();
    } else {
        CheckMaps();
    }
    prefs.SetIsNewPlayer(false);
    StartTimers();
    prefs.SetAutoOpen(prefs.AutoOpen() + 1);
    OpenTasksIfDue();
}

void GamePlayWorld::StartTimers() {
    Timer& timer = TimerUtil::GamePlayTimer();
    timer.AddLoopTimer(kIdleAnimationSeconds, {this, &GamePlayWorld::PlaySkelanimAnima});
    if (AllowsProps(BattleDataMgr::Instance().gameType)) {
        const auto remind = [] { CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_PropIconShake); };
        timer.AddLoopTimer(kPropReminderSeconds, {this, remind});
    }
    // This one runs on the global timer, not the game's own. Being bound to this world, it ends
    // when Shutdown expires the world.
    TimerUtil::GlobalTimer().AddLoopTimer(CommonVOModel::Value("randomGiftDiamondCoolTime"),
                                          {this, [this] { GiftBox::Launch(Object()); }});
}

// A fresh board asks for 2 + 1 = 3 rises, two of which bring blocks in.
void GamePlayWorld::CheckMaps() {
    // With no preview row yet, the first rise brings nothing in.
    if (!ResumeSavedGame()) RequestRows(kOpeningRows + 1);
}

bool GamePlayWorld::ResumeSavedGame() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const SavedGame save{prefs.BlockEntities(), prefs.CustomsLevel(), prefs.CustomsScore()};
    if (save.blocks.empty()) return false;
    const auto levelCount = static_cast<int>(LevelVOModel::Instance().GetList().size());
    // The check comes before anything is applied. A faulty save is cleared and the answer is
    // false, so CheckMaps goes on to a fresh board with level 1 and score 0 still in place.
    if (const auto fault = FindFault(save, BlockResNewVOModel::Instance().GetList(), levelCount)) {
        Log::Warning("The saved board is dropped: " + *fault);
        TarvexGlobal::Instance().ClearSaveBlockData();
        return false;
    }
    BattleDataMgr::Instance().LoadNetData();
    // The battle screen has opened on a score of 0.
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshScore);
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshLevel);
    systems_->createSyatem.InitMaps(save.blocks);
    OpenTurn();
    return true;
}

void GamePlayWorld::PlaySkelanimAnima() {
    systems_->skelanimSystem.RandomSkelanimEntity();
}

void GamePlayWorld::SaveFocusBlock() const {
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // Other modes leave the saved game as it is, so playing them cannot overwrite it.
    if (battle.gameType != GameType::Common) return;
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetCustomsScore(battle.battleData.CurScore());
    prefs.SetCustomsLevel(battle.battleData.CurLevel());
    InitSaveBlockData();
}

void GamePlayWorld::InitSaveBlockData() const {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The list in the preferences is rebuilt in place, in the order of blockEntities, and then
    // stored.
    prefs.BlockEntities().clear();
    for (const auto& block : blockEntities) {
        prefs.BlockEntities().push_back(ToSaveRecord(block->Shape(), block->gameObjectComponent.prefabPtah));
    }
    prefs.SaveBlockEntities();
}

void GamePlayWorld::Restart() {
    // Drops the waiting steps before the board is taken apart; one left over would act on the new
    // board beside the new chain of rises.
    pendingSteps_ = std::make_unique<Tracked>();
    systems_->inputSystem.CancelDrag();
    systems_->propSystem.Cancel();
    systems_->effectSystem.Clear();
    InterruptTurn();
    systems_->mapsSystem.ClearMaps();
    RequestRows(kOpeningRows);
}

void GamePlayWorld::OnDestroyed() {
    // Covers an object that is destroyed without EndGame. After EndGame this is a second run,
    // which finds the block list already empty.
    Shutdown();
}

// The memory stays until the end of the frame, so a system may end the game from inside one of its own steps.
void GamePlayWorld::Shutdown() {
    roundType = RoundType::Null;
    // Callbacks are cut off first, those of the world, of the delayed steps and of the systems, so
    // that none of them meets the board while its blocks are being retired.
    Expire();
    pendingSteps_->Expire();
    if (systems_) {
        for (BaseSystem* system : systems_->All()) system->Expire();
    }
    // The member is emptied before the first block is retired, so code that looks at blockEntities
    // meanwhile sees an empty board.
    for (auto& block : std::exchange(blockEntities, {})) Retire(std::move(block));
}

// ---- Questions

BoardLayout GamePlayWorld::Layout() const {
    BoardLayout blocks;
    blocks.reserve(blockEntities.size());
    for (const auto& block : blockEntities) blocks.push_back(block->Shape());
    return blocks;
}

bool GamePlayWorld::OpenReward() const {
    return IsAtRest(Layout());
}

bool GamePlayWorld::IsAwaitingMove() const {
    // roundType starts as Null, so before OnStart the first test fails and the systems, which do
    // not exist yet, are not touched.
    return roundType == RoundType::Player && !GameConst::isMove && !systems_->inputSystem.Held();
}

bool GamePlayWorld::HasCommonBlock() const {
    return !CommonBlocks(Layout()).empty();
}

void GamePlayWorld::CheckCurBlockColorTypeCount() const {
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RandomSameColorIcon, AbsorbColor(Layout()));
}

// ---- The round loop. MapsSystem has the steps from a move or a fall to the next rise or turn.

void GamePlayWorld::After(float seconds, Action step) {
    TimerUtil::GamePlaySimpleTimer().AddTimer(seconds, {pendingSteps_.get(), [step = std::move(step)] { step(); }});
}

void GamePlayWorld::OnFrame() {
    if (AppConst::IsDebugVersion && Input::KeyWentDown(Key::A)) GiftBox::Launch(Object());
    // Reading the request also clears it, so one request starts one chain of rises. Outside the
    // Block round the flag is not read and stays set.
    if (roundType == RoundType::Block && std::exchange(GameConst::isCheckCreate, false)) RiseOneRow();
}

void GamePlayWorld::RequestRows(int rows) {
    InitCreateCount(rows);
    roundType = RoundType::Block;
    GameConst::isCheckCreate = true;
    GameConst::isMove = false;
    CheckCurBlockColorTypeCount();
}

// The top row is empty here: a board that fills it has lost, and a refill stops below it.
void GamePlayWorld::RiseOneRow() {
    systems_->moveSystem.UpUpdate();
    systems_->createSyatem.CreateEntity();
    systems_->createSyatem.CheckCreateEntity();
    // The count is lowered before it is tested: 2 becomes 1 and brings another rise, then 1
    // becomes 0 and leads to BlockDown. At least one row rises, whatever the count was.
    After(GameConst::BlockUpTime, {this, --createCount > 0 ? &GamePlayWorld::RiseOneRow : &GamePlayWorld::BlockDown});
}

// Defeat is considered once nothing is left to fall, since a fall may still change the board.
void GamePlayWorld::BlockDown() {
    MapsSystem& maps = systems_->mapsSystem;
    if (maps.CheckMapsBlockDown()) {
        maps.MapsBlockDown();
    } else if (maps.CheckFail()) {
        Fail();
    } else {
        BeginTurn();
    }
}

void GamePlayWorld::BeginTurn() {
    // Saved before the player can move, so the save holds the position at the start of the turn.
    SaveFocusBlock();
    OpenTurn();
}

void GamePlayWorld::OpenTurn() {
    roundType = RoundType::Player;
    isCanUseProp = true;
    GameConst::isMove = false;
    // Sent after the round has changed, so listeners that ask the world find the player's turn.
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::RecalculateBlockMoveHint);
    CheckCurBlockColorTypeCount();
}

void GamePlayWorld::InterruptTurn() {
    roundType = RoundType::Block;
    isCanUseProp = false;
    systems_->blockMoveHintSystem.Withdraw();
    systems_->blockMoveHintDisplaySystem.Hide();
    // A prop may take the one block that a new player is allowed to move.
    systems_->createSyatem.InitListener();
}

void GamePlayWorld::Fail() {
    // Null halts the loop, as OnFrame raises rows in the Block round alone, and it is the state in
    // which Revive accepts a lost board.
    roundType = RoundType::Null;
    if (TarvexGlobal::Instance().CanRenewal()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::RenewalUI_Open);
    } else {
        CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_DeadMaskOpen);
    }
}

// Works after a defeat or while a move is awaited; in the midst of rises, falls or a drag the
// message is ignored.
void GamePlayWorld::Revive() {
    // Two chains of steps must never run on one board.
    if (roundType != RoundType::Null && !IsAwaitingMove()) return;
    InterruptTurn();
    systems_->mapsSystem.RenewalRemoveRow();
}

}  // namespace tarvexo
