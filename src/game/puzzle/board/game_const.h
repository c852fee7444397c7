// The measures, durations and texts of the puzzle. Lengths are world units, with the origin at the middle of the
// bottom left cell; durations are seconds.
#pragma once

#include <glm/vec3.hpp>

#include "game/puzzle/board/block_types.h"

namespace tarvexo {

struct GameConst {
    static constexpr int MAX_COLMUNS = 8;
    static constexpr int MAX_ROWS = 10;
    static constexpr int kMaxBlockWidth = 4;

    static constexpr float balancedDistance = 0.725f;  // from column to column
    static constexpr float upDistance = 0.725f;        // from row to row
    // From the middle of a block's first cell to its pivot, by width.
    static constexpr float BlackOneOffset = 0.0f;
    static constexpr float BlackTwoOffset = 0.351f;
    static constexpr float BlackThreeOffset = 0.725f;
    static constexpr float BlackFourOffset = 1.101f;
    static constexpr float BlockForebodePosY = -0.66f;
    static constexpr float CommonEffectPosXOffset = 2.526f;
    static constexpr float CommonEffectPosYOffset = -0.374f;
    static inline const glm::vec3 kCameraPosition{2.53f, 3.11f, -10.0f};

    static constexpr float BlockUpTime = 0.3f;
    static constexpr float BlockDownTime = 0.3f;
    static constexpr float RemoveBlockEliminateTime = 1.0f;
    static constexpr float RemoveOneRowTime = 0.3f;
    static constexpr float FunctionEffectTime = 1.0f;
    static constexpr float CommonEffectTime = 1.2f;
    static constexpr float DogEffectTime = 1.2f;
    static constexpr float CakeEffectTime = 1.2f;
    static constexpr int RandomAnimaBlockCount = 3;

    static inline const glm::vec3 PropMoveCenter{2.57f, 3.32f, 0.0f};
    static inline const glm::vec3 PropScaleSmall{0.5f, 0.5f, 1.0f};
    static inline const glm::vec3 PropScaleBig{1.0f, 1.0f, 1.0f};
    static inline const glm::vec3 DecomposeRotateOne{0.0f, 0.0f, -15.0f};
    static inline const glm::vec3 DecomposeRotateTwo{0.0f, 0.0f, 15.0f};
    static constexpr float PropMoveUpTime = 0.8f;
    static constexpr float PropMoveStopTime = 0.5f;
    static constexpr float PropMoveDowmTime = 0.7f;
    static constexpr float UsePropWaitTime = 0.6f;

    // The keys of the common blocks in the block-look table.
    static constexpr const char* FirstBlockColorPrefix = "firstCommon";
    static constexpr const char* SecondBlockColorPrefix = "secondCommon";
    static constexpr const char* ThirdBlockColorPrefix = "thirdCommon";
    static constexpr const char* FourthBlockColorPrefix = "fourthCommon";
    static constexpr const char* FifthBlockColorPrefix = "fifthCommon";

    static constexpr const char* ElectricShockPropDesc =
        "Randomly add the force of lightning to a block, eliminating other blocks around it";
    static constexpr const char* SameColorAbsorbPrpDesc = "Collect and clear blocks of the same color";
    static constexpr const char* DecomposePropDesc = "Break the large block into small ones";
    static constexpr const char* UnlockingSkinDesc = "Congratulations on unlocking your new skin.";
    static constexpr const char* UnlockingPropDesc = "Congratulations on unlocking your new prop.";

    // From the drop of a move until the rows that it causes are asked for.
    static inline bool isMove = false;
    // The world is to raise rows on its next frame, if the round is Block.
    static inline bool isCheckCreate = true;
};

}  // namespace tarvexo
