// The kinds and colours of blocks and the states of a game. The numbers are stored in the saved board and in tables.
#pragma once

namespace tarvexo {

enum class BlockType {
    Null = 0,
    CommonBlock = 1,
    FunctionBlock = 2,  // electric
    TreasureBlock = 3,  // gift
    DiamondBlock = 4,   // pays a diamond for each cell; only a saved board can hold one
    PaypalBlock = 5,    // cash card
    DiaBlock = 6,       // diamond reward
    AwsBlock = 7,       // gift card
    FlopBlock = 8,
    SlotBlock = 9,
};

// Only a common block has a colour.
enum class BlockColor { Null = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5 };

// A width.
enum class BlockID { Null = 0, BlockOne = 1, BlockTwo = 2, BlockThree = 3, BlockFour = 4 };

enum class RoundType {
    Null = 0,    // the game is lost, or waits for the answer to the revive offer
    Player = 1,  // drags and props are accepted, unless a move is still being settled
    Block = 2,   // rows rise or a prop works
};

enum class GameType {
    Common = 0,  // the endless game, and the only one that is saved
    DailyEliminate = 1,
    DailyGameScore = 2,
    DailyGameScoreNotUseProp = 3,
    DailyEliminateNotUseProp = 4,
    DailyPassLevel = 5,
};

constexpr bool AllowsProps(GameType mode) {
    return mode != GameType::DailyGameScoreNotUseProp && mode != GameType::DailyEliminateNotUseProp;
}

// The payload of UseSameColorAbsorbProp. The other two props take their icon number as an int.
struct AbsorbRequest {
    int icon = 0;
    BlockColor color = BlockColor::First;
};

}  // namespace tarvexo
