// The board inside the running game, started and asked directly, whatever screens surround it.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/board_tables.h"
#include "game/live_game.h"
#include "game/puzzle/board/block_entity.h"
#include "game/puzzle/board/board_space.h"
#include "game/puzzle/rules/board_rules.h"
#include "game/puzzle/view/z_rotate_proxy.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/puzzle/world/board_systems.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/scene/scene.h"
#include "support/board_bot.h"
#include "support/board_picture.h"

namespace tarvexo {
namespace {

using namespace UICtrlMsg_Logic;

// The points of a full row at level 1.
constexpr int kRow = 80;
// Moving the block at (2, 1) two columns to the right clears the bottom row.
const BoardPicture kOneClear{"d.aa....", "bbbc..dd"};
// Nine equal rows with nothing to clear. The row that a move adds makes ten, and the game is lost.
const BoardPicture kNearlyLost(9, "aaa.bb..");

// Keeps every payload it hears, by message id and in order of arrival. The id alone is the key, so
// messages of different dispatchers with the same id would share one list.
class Recorder final : public Tracked, private Subscriber {
public:
    template <class Dispatcher>
    void Hear(Dispatcher& dispatcher, MsgId id) {
        Listen(dispatcher, id, {this, [this, id](const Payload& payload) { heard[id].push_back(payload); }});
    }

    std::map<MsgId, std::vector<Payload>> heard;
};

// Tables are edited before the game starts, here or at the top of a test. Begin then starts the
// program once, ends any running game, stores the picture as the saved game and lets StartGame
// load it, so that each test sets out from a known board at rest.
class PlayWorld : public LiveGame {
protected:
    // No rewards get in the way, and a move costs exactly one row.
    PlayWorld() {
        giftSwitch = false;
        // 80 points over eight columns make 10 points a cell.
        tables.SetCommon("FixedValue", kRow / GameConst::MAX_COLMUNS);
        for (const char* limit : {"giftBlockMax", "diamondBlockMax", "combodiamondLimit"}) tables.SetCommon(limit, 0);
        tables.SetColumn("Level", "paddedNumber", 1);
        // Out of reach, so that no level change alters the points in the middle of a test.
        tables.SetColumn("Level", "passCondition", 100000);
        tables.SetColumn("SpecialBlockCreate", "functionBlockCount", 0);
        // A row of one cell completes nothing by chance.
        tables.SetColumn("Level", "createMinValue", 1);
        tables.SetColumn("Level", "createMaxValue", 2);
    }

    // A row of seven cells holds up any block of two or more.
    void UseWideRows() {
        // The upper bound is left out of the draw, so 7 and 8 mean exactly seven cells and one
        // gap.
        tables.SetColumn("Level", "createMinValue", 7);
        tables.SetColumn("Level", "createMaxValue", 8);
    }

    void Boot() {
        Start();
        booted_ = true;
        // Start may leave a game running and screens open; both go before the recorder begins to
        // listen.
        GamePlayWorld::EndGame();
        for (const MsgId screen : {MainUI_Close, UICtrlMsg::BasicInfoUI_Close}) Screens().Dispatch(screen);
        for (const MsgId id : {BattleUI_RefreshPopScore, BattleUI_DeadMaskOpen, BattleUI_PropIconShake}) {
            recorder.Hear(CtrlDispatcher::Instance(), id);
        }
        for (const MsgId id : {RenewalUI_Open, GameOverUI_Close}) recorder.Hear(Screens(), id);
        recorder.Hear(GamePlayDispatcher::Instance(), GamePlayMsg::BlockMoveHintCalculateFinish);
    }

    // An empty picture gives a fresh board.
    void Begin(const BoardPicture& picture, GameType mode = GameType::Common) {
        // Put off until the first board, so that a test can still change tables before the program
        // starts.
        if (!booted_) Boot();
        // Needed first, because a start during a running game is ignored.
        GamePlayWorld::EndGame();
        const Json record = SavedGameRecord(picture);
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        prefs.SetIsNewPlayer(false);
        prefs.SetCustomsScore(0);
        prefs.SetCustomsLevel(1);
        prefs.SetBlockEntities(FromJson<std::vector<SaveBlockData>>(record["blockEntities"]));
        GamePlayWorld::StartGame(mode);
        ASSERT_TRUE(bot.WaitForTurn());
        // A picture with a loose block or a full row would have changed by now, and the test would
        // not start from what it shows.
        ASSERT_TRUE(picture.empty() || bot.Blocks() == ParseBoard(picture)) << "the board is not at rest";
        // Whatever the start itself announced is dropped, so Gains and Count tell only of what the
        // test does.
        recorder.heard.clear();
    }

    static UICtrlDispatcher& Screens() { return UICtrlDispatcher::Instance(); }
    // Valid only while a game runs, since Current is null after EndGame. A reference must not be
    // kept across Begin, which makes a new world.
    static GamePlayWorld& World() { return *Handle<GamePlayWorld>(GamePlayWorld::Current()); }
    static void Send(MsgId id, const Payload& payload = {}) { CtrlDispatcher::Instance().Dispatch(id, payload); }
    static const SkinVO& Skin() { return SkinVOModel::Instance().RequireVO(1); }
    static void Shock() { Send(GamePlayMsg::UseElectricShockProp, Skin().electricPropIcon); }
    static void Hammer() { Send(GamePlayMsg::UseDecomposeProp, Skin().breakPropIcon); }
    static void Absorb(BlockColor color) {
        Send(GamePlayMsg::UseSameColorAbsorbProp, AbsorbRequest{Skin().drawPropOneIcon, color});
    }

    // Takes fractions of a column, and runs one frame so that the effect can be checked on the
    // next line.
    static void Point(PointerPhase phase, double column, int row, int finger = 0) {
        Input::Inject(PointerInput{phase, Vec2(BoardBot::CellX(column), BoardBot::CellY(row)), finger});
        Engine::Instance().Step();
    }
    // The cell must be occupied: the map yields the block's index in the layout, which is also its
    // index among the entities.
    static SceneObject& ObjectAt(int column, int row) {
        return *World().blockEntities.at(CellMap(World().Layout()).At(column, row))->gameObjectComponent.gameObject;
    }

    BoardPicture Picture() { return DrawBoard(bot.Blocks()); }
    std::size_t Count(MsgId id) { return recorder.heard[id].size(); }
    std::vector<int> Gains() {
        std::vector<int> gains;
        for (const Payload& gain : recorder.heard[BattleUI_RefreshPopScore]) gains.push_back(gain.Get<int>());
        return gains;
    }
    // Reads the latest report and needs at least one since Begin, which clears them.
    bool HintIsOffered() { return recorder.heard[GamePlayMsg::BlockMoveHintCalculateFinish].back().Get<bool>(); }

    BoardBot bot{*this};
    Recorder recorder;

private:
    bool booted_ = false;
};

TEST_F(PlayWorld, AFreshBoardHasTwoRowsAndAMoveRefillsIt) {
    UseWideRows();
    Begin({});
    EXPECT_FALSE(bot.Preview().empty());
    // Rows that completed on the way to rest are gone from the picture, so they are added back to
    // reach the two that were dealt.
    EXPECT_EQ(Picture().size() + BattleDataMgr::Instance().battleData.curRemoveRow, 2u);

    Begin({"aa......"});
    // Asks for four rows after the move, although the board began with one.
    BattleDataMgr::Instance().battleData.curPaddedNum = 4;
    bot.Slide(0, 0, 1);
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_GE(Picture().size(), 4u);
}

TEST_F(PlayWorld, ANewPlayerIsShownABlockThatCanBeMovedAndAPropFreesTheOthers) {
    Boot();
    // Begin would reset this flag, so the game is started by hand.
    PreferencesMgr::Instance().SetIsNewPlayer(true);
    GamePlayWorld::StartGame();
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_TRUE(World().Systems().blockMoveHintDisplaySystem.IsShown());
    const Block hinted = World().Systems().blockMoveHintSystem.Hint().value().block;
    EXPECT_TRUE(BlockEntity::Of(ObjectAt(hinted.x, hinted.y))->isCanMove);

    Hammer();
    // The hammer lifts the restriction to the hinted block as soon as it is used, before the turn
    // comes back.
    for (const auto& block : World().blockEntities) EXPECT_TRUE(block->isCanMove);
}

TEST_F(PlayWorld, EverySkinHasItsBlocksEffectsAndProps) {
    Boot();
    for (const SkinVO& skin : SkinVOModel::Instance().GetList()) {
        // Has to precede Begin, as the blocks are built with the skin that is current then.
        PreferencesMgr::Instance().SetCurSkinID(skin.id);
        Begin(kOneClear);
        bot.Slide(2, 1, 2);
        ASSERT_TRUE(bot.WaitForTurn());
        EXPECT_THAT(World().blockEntities.back()->gameObjectComponent.prefabPtah,
                    testing::StartsWith("Skeleton/" + std::to_string(skin.id)));
        Send(GamePlayMsg::UseDecomposeProp, skin.breakPropIcon);
        ASSERT_TRUE(bot.WaitForTurn());
        Send(GamePlayMsg::UseElectricShockProp, skin.electricPropIcon);
        ASSERT_TRUE(bot.WaitForTurn());
    }
}

TEST_F(PlayWorld, ClearsScoreByRowsCombosAndLightning) {
    // The pair: b moves right, a drops in beside it and the blocks above follow, so rows 0 and 1
    // fill together. The cascade: c falls into column 4 and fills row 1 for 80; then a drops into
    // column 0 and fills row 0, which pays double. Lightning: the row pays 80 and the three cells
    // of d one point each. With two bolts, two cells of d and the bolts themselves add 2 + 2.
    const struct {
        const char* what;
        BoardPicture board;
        int column, row, step;
        std::vector<int> gains;
    } cases[] = {
        {"one row", kOneClear, 2, 1, 2, {kRow}},
        {"a pair", {"abb.dddd", "aa.ccccd", ".bbb.daa"}, 1, 0, 1, {2 * 5 * kRow}},
        {"a cascade", {"abc..bbb", "aaaa.ccc", ".bbbbccd"}, 2, 2, 2, {kRow, 2 * kRow}},
        {"lightning", {"ddd.a...", "eebbc.cc"}, 4, 1, 1, {kRow + 3}},
        {"two bolts that touch", {"dd..a...", "efbbc.cc"}, 4, 1, 1, {kRow + 2 + 2}},
    };
    for (const auto& [what, board, column, row, step, gains] : cases) {
        Begin(board);
        bot.Slide(column, row, step);
        ASSERT_TRUE(bot.WaitForTurn());
        EXPECT_EQ(Gains(), gains) << what;
    }
}

TEST_F(PlayWorld, AScoreChangeGainsOneLevelAtMostAndNoneAfterTheLast) {
    tables.SetColumn("Level", "passCondition", 10);
    Begin(kOneClear);
    BattleData& battle = BattleDataMgr::Instance().battleData;
    // The argument is the new total, not a gain. Exactly 10 does not pass the condition of 10; it
    // takes more.
    battle.ChangeCurScore(10);
    EXPECT_EQ(battle.CurLevel(), 1);
    battle.ChangeCurScore(500);
    // 500 would pass many levels of 10, yet one change lifts the level by one only, and a row is
    // now worth twice as much.
    EXPECT_EQ(battle.CurLevel(), 2);
    EXPECT_EQ(battle.fixedValue * GameConst::MAX_COLMUNS, 2 * kRow);
    EXPECT_EQ(PreferencesMgr::Instance().Max_score(), 500);
    EXPECT_THAT(HostCalls("finishLevel"), testing::ElementsAre(Json::Array{"1"}));

    const auto last = static_cast<int>(LevelVOModel::Instance().GetList().size());
    battle.SetCurLevel(last);
    battle.ChangeCurScore(600);
    EXPECT_EQ(battle.CurLevel(), last);
}

TEST_F(PlayWorld, DiamondCellsArePaidEvenIfTheGameEndsFirst) {
    Begin({"d.aa....", "mbbc..dd"});
    const double before = CommonGlobal::Instance().Diamonds();
    bot.Slide(2, 1, 2);
    Wait(0.5);
    // Ends the game after the row with the m cell has filled but before its diamond is credited;
    // the credit must still come.
    GamePlayWorld::EndGame();
    Wait(3);
    EXPECT_EQ(CommonGlobal::Instance().Diamonds(), before + 1);
}

TEST_F(PlayWorld, ABlockFollowsThePointerAtOnceAndStopsAtItsNeighbour) {
    Begin({".aa...b."});
    const SceneObject& block = ObjectAt(1, 0);
    const float start = block.Position().x;
    Point(PointerPhase::Down, 1, 0);
    Point(PointerPhase::Move, 1.02, 0);
    // Even a fiftieth of a column shows at once: a drag has no dead zone at its start.
    EXPECT_NEAR(block.Position().x - start, 0.02 * GameConst::balancedDistance, 1e-3);
    // The pointer goes far past the neighbour at column 6, so the block, two wide, stops with its
    // left cell at 4.
    Point(PointerPhase::Move, 7, 3);
    EXPECT_EQ(block.Position(), BlockPosition({.x = 4, .size = 2}));

    // A second finger and a prop are both tried during the drag, and neither may take effect: b
    // stays at column 6.
    Point(PointerPhase::Down, 6, 0, 1);
    Point(PointerPhase::Up, 7, 0, 1);
    Shock();
    EXPECT_FALSE(FeatureLinks::isBoardQuiet());
    Point(PointerPhase::Up, 7, 3);
    EXPECT_EQ(Picture().front(), "....aab.");
}

TEST_F(PlayWorld, ABlockThatIsPutBackCostsNoTurn) {
    Begin(kOneClear);
    // Column 2.4 rounds back to 2. With no move made, no row is added and the hint is offered
    // again.
    Drag(BoardBot::CellX(2), BoardBot::CellY(1), BoardBot::CellX(2.4), BoardBot::CellY(1));
    Wait(1);
    EXPECT_EQ(Picture(), kOneClear);
    EXPECT_EQ(ObjectAt(2, 1).Position(), BlockPosition({.x = 2, .y = 1, .size = 2}));
    EXPECT_TRUE(HintIsOffered());
}

TEST_F(PlayWorld, ADragThatBeginsOutOfTurnIsIgnoredAndHarmsNoLaterOne) {
    Begin(kOneClear);
    bot.Slide(2, 1, 2);
    // One finger is on a block that is about to be cleared, so its drag never ends; the other outlasts the clear.
    Point(PointerPhase::Down, 0, 0, 1);
    Point(PointerPhase::Move, 0.5, 0, 1);
    Point(PointerPhase::Down, 0, 1);
    Point(PointerPhase::Move, 0.5, 1);
    ASSERT_TRUE(bot.WaitForTurn());
    const BoardLayout settled = bot.Blocks();
    // Lifts the finger in the new turn, although its drag began in the old one; the block must not
    // jump to column 3.
    Point(PointerPhase::Up, 3, 1);
    EXPECT_EQ(bot.Blocks(), settled);
    EXPECT_TRUE(bot.Move());
}

TEST_F(PlayWorld, APropScoresOnlyItsOwnCells) {
    Begin({"ddd.a..b", "eebbc.cc"});
    bot.Slide(4, 1, 1);
    ASSERT_TRUE(bot.WaitForTurn());
    // Drops the gain of the first move, whose lightning took extra cells that the prop must not
    // count again.
    recorder.heard.clear();
    int cells = 0;
    // Counted from the board, because the row added by the move is random.
    for (const Block& block : bot.Blocks()) cells += block.color == BlockColor::Second ? block.size : 0;
    Absorb(BlockColor::Second);
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_EQ(Gains(), std::vector{cells});
}

TEST_F(PlayWorld, WhatARevivesLightningDestroysNeverScores) {
    // Whichever two rows go, the lightning reaches at least one row that stays.
    Begin(BoardPicture(kTopRow, "e......b"));
    Send(GamePlayMsg::RenewalGamePlay);
    ASSERT_TRUE(bot.WaitForTurn());
    constexpr int kRowsLeft = kTopRow - 2;
    // Every e is gone, also from the rows that stayed, so the lightning did destroy blocks.
    ASSERT_EQ(Picture(), BoardPicture(kRowsLeft, ".......b"));
    Absorb(BlockColor::Second);
    ASSERT_TRUE(bot.WaitForTurn());
    // One gain in all since Begin: a point for each b that the magnets took, and nothing for the
    // revive.
    EXPECT_EQ(Gains(), std::vector{kRowsLeft});
}

// Lightning takes 1 + 2 + 1 + 1 cells and spares the m that touches nothing. The hammer turns four
// cells into four pieces and three into two, which the picture cannot show, so the blocks are
// counted too. No picture gains a row, since a prop does not use up the move.
TEST_F(PlayWorld, EachPropChangesTheBoardAndGivesTheTurnBack) {
    const struct {
        const char* what;
        void (*use)();
        BoardPicture before, after;
        std::size_t blocks;
        std::vector<int> gains;
    } cases[] = {
        {"lightning", &Shock, {"m.......", "aaem..m."}, {"......m."}, 1, {5}},
        {"magnets", [] { Absorb(BlockColor::First); }, {"b..aa...", "aaac.a.."}, {"b..c...."}, 2, {6}},
        {"magnets with nothing to take", [] { Absorb(BlockColor::Fourth); }, {"aab....."}, {"aab....."}, 2, {}},
        {"the hammer", &Hammer, {"aaaa.bbb"}, {"aaaa.bbb"}, 6, {}},
        {"the hammer on a single cell", &Hammer, {"a..ee..."}, {"...ee..."}, 1, {1}},
    };
    for (const auto& [what, use, before, after, blocks, gains] : cases) {
        Begin(before);
        use();
        ASSERT_TRUE(bot.WaitForTurn()) << what;
        EXPECT_EQ(Picture(), after) << what;
        EXPECT_EQ(bot.Blocks().size(), blocks) << what;
        EXPECT_EQ(Gains(), gains) << what;
    }
}

TEST_F(PlayWorld, NoHintIsOfferedOrShownDuringAProp) {
    Begin(kOneClear);
    const auto isShownOnRequest = [] {
        GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShowBlockMoveHint);
        return World().Systems().blockMoveHintDisplaySystem.IsShown();
    };
    // The hint has to be up first, or its absence during the prop would prove nothing.
    ASSERT_TRUE(isShownOnRequest());
    Absorb(BlockColor::First);
    EXPECT_FALSE(World().Systems().blockMoveHintDisplaySystem.IsShown());
    // No wait comes before these checks, so they fall while the prop is still at work.
    EXPECT_FALSE(HintIsOffered());
    EXPECT_FALSE(isShownOnRequest());
}

TEST_F(PlayWorld, ARestartCancelsWhateverIsUnderWay) {
    const std::function<void()> activities[] = {
        [this] { bot.Slide(2, 1, 2); },
        [this] { bot.Slide(2, 1, -1); },
        &Shock,
        &Hammer,
        [] { Absorb(BlockColor::Fourth); },
        [] {
            Point(PointerPhase::Down, 2, 1);
            Point(PointerPhase::Move, 4, 1);
        },
    };
    for (const auto& activity : activities) {
        // Catches each activity once near its start and once further on.
        for (const double delay : {0.1, 1.2}) {
            Begin(kOneClear);
            activity();
            Wait(delay);
            Send(GamePlayMsg::ReStartGame);
            // Ends the drag of the last activity after its block has gone; for the others no
            // finger is down.
            Point(PointerPhase::Up, 4, 1);
            // Gives any leftover timer of the old board time to fire.
            Wait(6);
            // A fresh board has two rows of one cell here, while the picture before had five
            // blocks.
            EXPECT_EQ(bot.Blocks().size(), 2u);
            EXPECT_EQ(Gains(), std::vector<int>{});
            EXPECT_TRUE(World().IsAwaitingMove());
        }
    }
}

TEST_F(PlayWorld, AnEndedGameLeavesNothingRunningAndThereAreNeverTwo) {
    Begin(kOneClear);
    bot.Slide(2, 1, 2);
    Wait(0.5);
    GamePlayWorld::EndGame();
    EXPECT_FALSE(FeatureLinks::isBoardQuiet());
    // With no game running, a restart must not create one.
    Send(GamePlayMsg::ReStartGame);
    GamePlayWorld::StartGame();
    // Ignored, as a game is already running: the type stays Common.
    GamePlayWorld::StartGame(GameType::DailyPassLevel);
    Wait(3);

    EXPECT_EQ(std::ranges::count(Scene::ActiveObjects(), "[GamePlay]", &SceneObject::Name), 1);
    EXPECT_EQ(BattleDataMgr::Instance().gameType, GameType::Common);
    EXPECT_EQ(Count(GameOverUI_Close), 0u) << "whoever starts a game from the game-over screen closes it";
    // The broken-off move was not saved, so the new game resumes the board from before it.
    EXPECT_EQ(Picture(), kOneClear);
    EXPECT_EQ(Gains(), std::vector<int>{});
}

TEST_F(PlayWorld, ALostGameIsRevivedWithTwoRowsLessAndNoScore) {
    // With one gap in each new row, the blocks above cannot sink into it, and the pile really
    // reaches ten rows.
    UseWideRows();
    Begin(kNearlyLost);
    // The number of revives left: with 1 the loss brings the offer, with 0 further down it leads
    // straight to the dead mask.
    TarvexGlobal::Instance().renewalCount = 1;
    bot.Slide(4, 8, 1);
    WaitUntil([&] { return Count(RenewalUI_Open) == 1; }, "the revive offer");
    EXPECT_EQ(HostCalls("failLevel").size(), 5u);

    Tap("RenewalUI/btn_continue");
    WaitUntil([] { return World().roundType != RoundType::Null; }, "the revive");
    // Too late to clear two more.
    Send(GamePlayMsg::RenewalGamePlay);
    // A waiting reward asks all the while, which must not disturb the clear.
    WaitUntil([] { return World().OpenReward() && World().IsAwaitingMove(); }, "the turn");
    // Nine rows and the one added by the move, less the two that the revive clears.
    EXPECT_EQ(Picture().size(), 8u);
    EXPECT_EQ(bot.Score(), 0);
    EXPECT_EQ(BattleDataMgr::Instance().battleData.curRemoveRow, 0);

    Begin(kNearlyLost);
    TarvexGlobal::Instance().renewalCount = 0;
    bot.Slide(4, 8, 1);
    WaitUntil([&] { return Count(BattleUI_DeadMaskOpen) == 1; }, "the dead mask");
    EXPECT_EQ(Count(RenewalUI_Open), 0u);
}

TEST_F(PlayWorld, ASpinnerTurnsItsObjectAtItsSpeed) {
    Begin(kOneClear);
    SceneObject& object = ObjectAt(0, 0);
    ZRotateProxy& spinner = object.AddComponent<ZRotateProxy>();
    spinner.dir = -1;
    Wait(0.5);
    // Half a second at 80 degrees a second; the tolerance allows for whole frames. A negative dir
    // makes the angle grow.
    EXPECT_NEAR(object.LocalAngles().z, 40, 2);
}

TEST_F(PlayWorld, ADailyGameIsNotSavedAndMayHaveNoPropReminder) {
    Begin({}, GameType::DailyEliminateNotUseProp);
    Wait(21);
    EXPECT_TRUE(PreferencesMgr::Instance().BlockEntities().empty());
    EXPECT_EQ(Count(BattleUI_PropIconShake), 0u);

    Begin({});
    Wait(21);
    // The two single cells of the fresh board, saved without any move, while the daily game above
    // left the save empty.
    EXPECT_EQ(PreferencesMgr::Instance().BlockEntities().size(), 2u);
    EXPECT_EQ(Count(BattleUI_PropIconShake), 1u);
}

TEST_F(PlayWorld, TheGiftBoxComesBackHoweverTheLastOneWent) {
    constexpr double kEvery = 2;
    tables.SetCommon("randomGiftDiamondCoolTime", kEvery);
    Begin(kOneClear);
    recorder.Hear(Screens(), UICtrlMsg::DiamonsUI_Open);
    const auto boxes = [] { return std::ranges::count(Scene::ActiveObjects(), "lihe(Clone)", &SceneObject::Name); };
    Input::Inject(KeyInput{.key = Key::A});
    Wait(0.1);
    EXPECT_EQ(boxes(), 0) << "the key is for debug builds";
    // Two periods pass, yet there is one box: no second comes while the first is there.
    Wait(2 * kEvery);
    EXPECT_EQ(boxes(), 1);

    // Whether it was destroyed, lost with its game or tapped, a box that is gone must not keep the
    // next from coming.
    CommonGlobal::Instance().DestroyLihe();
    Wait(kEvery + 0.1);
    EXPECT_EQ(boxes(), 1);
    Begin(kOneClear);
    Wait(kEvery + 2);
    Tap("[GamePlay]/lihe(Clone)/Box");
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(Count(UICtrlMsg::DiamonsUI_Open), 1u);
}

TEST_F(PlayWorld, SpecialBlocksFollowTheSwitchTheirLimitsAndTheirCoolDowns) {
    using enum BlockType;
    giftSwitch = true;
    for (const char* limit : {"giftBlockMax", "diamondBlockMax", "awsBlockMax"}) tables.SetCommon(limit, 1);
    tables.SetCommon("flopBlockCoolTime", 2);
    Start();
    SpecialBlocks specials;
    const auto takeAll = [&](const BoardPicture& board) {
        std::vector<BlockType> kinds;
        // Ends when each kind is held back by its limit or cool-down and Take returns Null.
        for (BlockType kind; (kind = specials.Take(ParseBoard(board))) != Null;) kinds.push_back(kind);
        return kinds;
    };
    // The board already holds the one aws block allowed, so that kind is missing here. It comes on
    // the empty board below, where the flop block is back as well, its two seconds being over.
    EXPECT_EQ(takeAll({"A......."}), (std::vector{PaypalBlock, FlopBlock, SlotBlock, TreasureBlock}));
    Wait(3);
    EXPECT_EQ(takeAll({}), (std::vector{AwsBlock, FlopBlock}));
}

TEST_F(PlayWorld, WithoutTheSwitchOnlyDiamondsAndGiftsAppearUpToTheirDailyLimits) {
    for (const char* limit : {"giftBlockMax", "diamondBlockMax", "diamondBlockLimit"}) tables.SetCommon(limit, 1);
    Start();
    EXPECT_EQ(SpecialBlocks().Take({}), BlockType::DiaBlock);
    // Today's count now equals the limit of 1, so diamonds are passed over and the gift comes
    // next. Each call uses a new SpecialBlocks, which keeps the first Take from influencing the
    // second through that object.
    PreferencesMgr::Instance().SetDiamondBlockLimit(1);
    EXPECT_EQ(SpecialBlocks().Take({}), BlockType::TreasureBlock);
}

}  // namespace
}  // namespace tarvexo
